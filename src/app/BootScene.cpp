/*
 * Loads scene 0, or, for runs that skip it, builds one object carrying the bridge and its
 * analytics.
 */
#include "app/BootScene.h"

#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "services/AnalyticsManager.h"
#include "services/BridgeController.h"

namespace bf {

namespace {
constexpr int kBootScene = 0;
}

bool LoadBootScene(World& world) { return SceneManager::Of(world).LoadScene(kBootScene) != nullptr; }

BridgeController* StartServicesWithoutAdverts(World& world) {
  GameObject* services = world.CreateGameObject("Services");
  // Inactive while it is put together, so the bridge holds its analytics pointer before the object
  // is switched on.
  services->SetActive(false);
  auto* analytics = services->AddComponent<AnalyticsManager>();
  auto* bridge = services->AddComponent<BridgeController>();
  bridge->settings.analytics = analytics;
  services->SetActive(true);
  return bridge;
}

}  // namespace bf
