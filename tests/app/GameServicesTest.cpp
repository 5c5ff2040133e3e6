#include <gtest/gtest.h>

#include "app/BootScene.h"
#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "services/AttributionService.h"
#include "services/InstallId.h"
#include "services/SEManager.h"
#include "support/AdTestWorld.h"

namespace bf {
namespace {

// The boot as a launch runs it: the boot scene's adapter meets the services
// the launcher starts, and the network's start-up starts attribution with the
// key from the service settings.
TEST(GameServices, BootStartsAttributionAndTrackingWithTheInstallId) {
  World world;
  AdNetwork::Install(world, test::QuickAdSettings());
  SceneManager::Of(world).SetWaitForReading(true);
  ASSERT_TRUE(LoadBootScene(world));
  StartGameServices(world, LaunchOptions{}, false);
  const SEManager* manager = world.GetService<SEManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(world.GetService<AttributionService>(), manager);
  EXPECT_FALSE(manager->initialised());
  for (int i = 0; i < 30 && !manager->initialised(); ++i) world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(manager->initialised());
  const AnalyticsService& analytics = AnalyticsService::Of(world);
  EXPECT_EQ(analytics.collection(), AnalyticsService::Collection::On);
  EXPECT_EQ(analytics.userId(), InstallId::Of(world));
}

}  // namespace
}  // namespace bf
