/*
 * Loads scene 1 and opens runs in it, at once or when the scene arrives. StartRun finds the run
 * controller, profile and screens as services of the world, so they must exist before it is
 * called; the deferred way leaves a RunOpener with the map id on the new scene's root.
 */
#include "app/GameScene.h"

#include <memory>

#include "app/RunOpener.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"

namespace bf {

namespace {
constexpr int kGameScene = 1;
}

GameObject* LoadGameScene(World& world) {
  GameObject* root = SceneManager::Of(world).LoadScene(kGameScene);
  if (!root) log::Error("game scene: scene {} cannot be loaded", kGameScene);
  return root;
}

bool StartRun(World& world, int mapId) {
  GamePlayCTL* run = world.GetService<GamePlayCTL>();
  Func* profile = world.GetService<Func>();
  MainMenuCTL* screens = world.GetService<MainMenuCTL>();
  if (!run || !profile || !screens) {
    log::Error("game scene: no run controller, profile or screens to start a run with");
    return false;
  }
  // Loaded before the screens change, so a missing map leaves the current screen showing.
  const TemplateRef map = LoadMapTemplate(*profile, mapId);
  if (!map) return false;
  screens->ShowGamePlay();
  run->_CreMap(map, false);
  return true;
}

void OpenRunWhenGameSceneLoads(World& world, int mapId) {
  SceneManager& scenes = SceneManager::Of(world);
  // The callback needs its own subscription number, known only once SubscribeLoaded returns, so
  // both share an int that outlives this function.
  auto subscription = std::make_shared<int>(0);
  *subscription = scenes.SubscribeLoaded([&scenes, subscription, mapId](int sceneIndex, GameObject& root) {
    if (sceneIndex != kGameScene) return;
    root.AddComponent<RunOpener>()->mapId = mapId;
    scenes.UnsubscribeLoaded(*subscription);  // once: a later return to the scene is the menus' business
  });
}

}  // namespace bf
