/*
 * Tests the component that starts the attribution service with an app key from the settings and
 * records advert impressions. The key must be 16 hexadecimal digits, and impressions count from a
 * successful InitSDK onwards. Other code reaches the component through the AttributionService
 * interface, so the tests also check which instance the world returns for it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "services/SEManager.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

TEST(SEManager, StartsWithTheKeyFromTheSettingsAndNeverLogsIt) {
  struct Case {
    const char* appKey;
    bool initialised;
  };
  // Both letter cases are accepted. The refused keys are one digit short, contain a letter outside
  // a to f, or are empty.
  const Case cases[] = {{"7f3a9c21d4e8b650", true}, {"7F3A9C21D4E8B650", true}, {"7f3a9c21d4e8b65", false},
                        {"7f3a9c21d4e8b65g", false}, {"", false}};
  for (const Case& c : cases) {
    World world;
    world.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"attribution", {{"appKey", c.appKey}}}}));
    auto* manager = world.CreateGameObject("SE Manager")->AddComponent<SEManager>();
    // Created right before InitSDK, so what is counted below comes from that call and not from
    // building the world.
    test::LogCapture log(test::LogCapture::From::Info);
    manager->InitSDK();
    EXPECT_EQ(manager->initialised(), c.initialised) << c.appKey;
    EXPECT_EQ(log.Count("not 16 hexadecimal digits"), c.initialised ? 0 : 1) << c.appKey;
    // Refused keys are searched for too: the error line may name the rule but not the key. An
    // empty key has no text to look for.
    if (*c.appKey != '\0') {
      EXPECT_EQ(log.Count(c.appKey), 0) << c.appKey;
    }
  }
}

TEST(SEManager, ImpressionsCountOnlyOnceTheServiceHasStarted) {
  struct Case {
    const char* appKey;
    bool started;  // InitSDK was called
    std::size_t kept;
  };
  // The last case does call InitSDK, but with a key it refuses, so the impression is dropped just
  // as if the call had never been made.
  const Case cases[] = {{"7f3a9c21d4e8b650", true, 1}, {"7f3a9c21d4e8b650", false, 0}, {"not a key", true, 0}};
  for (const Case& c : cases) {
    World world;
    world.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"attribution", {{"appKey", c.appKey}}}}));
    auto* manager = world.CreateGameObject("SE Manager")->AddComponent<SEManager>();
    AttributionService* attribution = world.GetService<AttributionService>();
    ASSERT_EQ(attribution, manager) << "the manager is the world's attribution service";
    AdImpressionRecord impression;
    impression.adId = "inter-unit";
    impression.adType = 3;
    attribution->TrackAdImpression(impression);  // before any start: never counted
    if (c.started) attribution->InitSDK();
    // The same impression is sent before and after the start. A count of 1 therefore means the
    // early one was dropped and not queued for later.
    attribution->TrackAdImpression(impression);
    ASSERT_EQ(manager->service().impressions().size(), c.kept) << c.appKey << (c.started ? " started" : "");
    if (c.kept > 0) {
      EXPECT_EQ(manager->service().impressions()[0].adId, "inter-unit");
    }
  }
}

TEST(SEManager, SecondCopyLeavesTheFirstAsTheService) {
  World world;
  auto* first = world.CreateGameObject("SE Manager")->AddComponent<SEManager>();
  world.CreateGameObject("Second")->AddComponent<SEManager>();
  // The second object is gone after one frame, and the lookup must still return the first
  // instance.
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(world.GetService<AttributionService>(), first);
  EXPECT_EQ(world.FindRoot("Second"), nullptr);
}

}  // namespace
}  // namespace bf
