/*
 * Looks up the menus' neighbours in the world at each call and keeps no pointer, so a controller
 * that comes or goes is noticed at the next call.
 */
#include "menus/MenuPeers.h"

#include "game/SeasonalEvent.h"
#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "services/BridgeController.h"
#include "time/MyTime.h"

namespace bf {

Func* Profile(const World& world) { return world.GetService<Func>(); }
GamePlayCTL* Run(const World& world) { return world.GetService<GamePlayCTL>(); }
BridgeController* Bridge(const World& world) { return world.GetService<BridgeController>(); }
MainMenuCTL* MainMenu(const World& world) { return world.GetService<MainMenuCTL>(); }
LevelCTL* Catalogue(const World& world) { return world.GetService<LevelCTL>(); }

// The event must both exist and currently allow its reward.
bool SeasonRunning(const World& world) {
  const SeasonalEvent* season = world.GetService<SeasonalEvent>();
  return season && season->CanRewardNoel();
}

void ShowSeasonPanel(const World& world) {
  if (SeasonalEvent* season = world.GetService<SeasonalEvent>()) {
    season->ShowNoelPanel();
  } else {
    // Only logged, so the caller carries on without a panel.
    log::Warn("menus: a seasonal item was asked for while no seasonal event runs");
  }
}

// Asks the clock each time; the caller has to remember that it has already acted.
bool FirstLaunchOfNewDay(const World& world) {
  const MyTime* clock = world.GetService<MyTime>();
  return clock && clock->isFirstLoginNewDay();
}

}  // namespace bf
