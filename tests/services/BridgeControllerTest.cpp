/*
 * Exercises the bridge between the game and its services: adverts, analytics events, remote
 * settings and the hidden test mode. Plain tests use a bare world holding only a bridge, while the
 * pacing and idle tests run a full advert set-up and let simulated seconds pass. Settings reach
 * the bridge through the store or a remote source, and outcomes are read from callbacks, the list
 * of sent events and the adverts the network reported as shown. Most timing checks rest on adding
 * up the seconds run so far, so changing one wait shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Screen.h"
#include "services/BridgeController.h"
#include "services/BridgeKeys.h"
#include "services/FPSDisplay.h"
#include "services/RemoteConfigSource.h"
#include "support/AdvertServices.h"

namespace bf {
namespace {

class Bridge : public ::testing::Test {
 protected:
  Bridge() { bridge_ = world_.CreateGameObject("Bridge")->AddComponent<BridgeController>(); }
  World world_;
  BridgeController* bridge_;
};

// With no advert service the two requests differ: the interstitial reports closed before the call
// returns, so the game can go on, while the rewarded one calls neither callback.
TEST_F(Bridge, WithoutAdvertsInterstitialClosesAtOnceAndRewardNeverPays) {
  int closed = 0, rewarded = 0, failed = 0;
  bridge_->ShowInterstitial("replay", [&] { ++closed; });
  bridge_->ShowRewarded("x2coin", [&] { ++rewarded; }, [&] { ++failed; });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(failed, 0);
}

// Each call sends a general event and may add one with the level padded to three digits. The
// second start of level 7 gives level_retry_007 in place of level_start_007, whereas the second
// win of level 42 adds nothing after win_level.
TEST_F(Bridge, LevelEventsTellFirstTimesApart) {
  bridge_->LogLevelStartWithParameter(7);
  bridge_->LogLevelStartWithParameter(7);
  bridge_->LogLevelStartWithParameter(123);
  bridge_->LogLevelCompleteWithParameter(42);
  bridge_->LogLevelCompleteWithParameter(42);
  bridge_->LogLevelCompleteWithParameter(150);
  bridge_->LogLevelCompleteWithParameter(150);
  const std::vector<std::string> expected = {"start_level level=7",   "level_start_007",  "start_level level=7",
                                             "level_retry_007",       "start_level level=123", "level_start_123",
                                             "win_level level=42",    "level_complete_042", "win_level level=42",
                                             "win_level level=150",   "level_complete_150", "win_level level=150"};
  EXPECT_EQ(bridge_->SentEvents(), expected);
}

TEST_F(Bridge, SecondCopyGivesWay) {
  GameObject* second = world_.CreateGameObject("Bridge2");
  second->AddComponent<BridgeController>();
  // The check comes after a frame, by which time the second bridge's whole object must be gone and
  // the first must still be the registered service.
  world_.Tick(1.0f / 60.0f);
  EXPECT_EQ(world_.GetService<BridgeController>(), bridge_);
  EXPECT_EQ(world_.FindRoot("Bridge2"), nullptr);
}

// The single-copy rule counts per world: two worlds alive at once each keep their own bridge, as
// the worlds in these tests need.
TEST_F(Bridge, ABridgeOfAnotherWorldIsNoSecondCopy) {
  World other;
  BridgeController* own = other.CreateGameObject("Bridge")->AddComponent<BridgeController>();
  other.Tick(1.0f / 60.0f);
  EXPECT_EQ(other.GetService<BridgeController>(), own);
  EXPECT_NE(other.FindRoot("Bridge"), nullptr);
  EXPECT_EQ(world_.GetService<BridgeController>(), bridge_);
}

// An empty placement or error text leaves its parameter out altogether instead of sending it
// empty, so the first event is a bare name.
TEST_F(Bridge, AdvertEventsCarryOnlyTheTextsGiven) {
  bridge_->LogAdsEvent(AdsEvent::InterFail, "", "");
  bridge_->LogAdsEvent(AdsEvent::RewardShow, "x2coin", "");
  bridge_->LogAdsEvent(AdsEvent::AoaFail, "", "error_code_NoFill");
  bridge_->LogAdsEvent(static_cast<AdsEvent>(17), "replay", "");  // no such event: nothing is sent
  const std::vector<std::string> expected = {"ad_inter_fail", "ads_reward_show placement=x2coin",
                                             "ad_aoa_fail errormsg=error_code_NoFill"};
  EXPECT_EQ(bridge_->SentEvents(), expected);
}

// Test mode is on from the start, and the first touch decides whether it stays. Only fingers in
// the upper part of the screen count and there must be exactly three: four turn it off, while an
// extra finger below makes no difference.
TEST_F(Bridge, FirstTouchAfterStartTurnsTestModeOnOnlyForThreeFingersUp) {
  struct Case {
    const char* name;
    int upper;
    int lower;
    bool testMode;
  };
  const Case cases[] = {{"three up", 3, 0, true},   {"three up, one down", 3, 1, true}, {"two up", 2, 0, false},
                        {"four up", 4, 0, false},  {"one down", 0, 1, false}};
  for (const Case& c : cases) {
    World world;
    world.AddSystem(std::make_unique<InputSystem>(world));
    auto* bridge = world.CreateGameObject("Bridge")->AddComponent<BridgeController>();
    bridge->settings.serviceWaitSeconds = 0.05f;  // no clock in this world: do not wait long for one
    // Twelve frames make 0.2 s, well past the 0.05 s wait set above, so the bridge is ready for
    // the touch.
    for (int i = 0; i < 12; ++i) world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(bridge->isDeviceTest()) << c.name << ": on until the first touch";
    // Heights grow upwards here: three quarters lies in the upper half and one quarter in the
    // lower.
    const float up = static_cast<float>(Screen::height()) * 0.75f;
    const float down = static_cast<float>(Screen::height()) * 0.25f;
    // Numbering runs on through both loops, so with three up and one down the fingers are 0, 1, 2
    // and 3. All go down before the next frame and so arrive as one touch.
    int finger = 0;
    for (int i = 0; i < c.upper; ++i) InputQueue::FingerDown(finger++, Vec2(100.0f + 50.0f * i, up));
    for (int i = 0; i < c.lower; ++i) InputQueue::FingerDown(finger++, Vec2(100.0f + 50.0f * i, down));
    world.Tick(1.0f / 60.0f);
    // The input queue is shared by all worlds, so fingers left in it would reach the next case.
    InputQueue::Reset();
    EXPECT_EQ(bridge->isDeviceTest(), c.testMode) << c.name;
    // A display that was never added and one that is disabled both count as off.
    EXPECT_EQ(bridge->GetComponent<FPSDisplay>() != nullptr && bridge->GetComponent<FPSDisplay>()->enabled(),
              c.testMode)
        << c.name;
  }
}

// A remote configuration holding these texts.
struct RemoteValues : RemoteConfigSource {
  std::map<std::string, std::string> values;
  std::optional<std::string> Value(const std::string& key) const override {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
};

TEST_F(Bridge, RemoteAdvertSettingsLandInTheStoreUnderTheirPlatformPrefix) {
  RemoteValues remote;
  // Flags are read from words in any case as well as from 0 and 1, and fractions are cut, not
  // rounded: 12.9 becomes 12 and 3.99 becomes 3. The ios entry contradicts its android twin, so
  // reading the wrong prefix would fail the last check.
  remote.values = {{"android_firstTime", "false"},        {"android_timeIntersitialDefault", "35"},
                   {"android_showadsingame", "TRUE"},     {"android_timeshowadsingame", "12.9"},
                   {"android_showadsAOA", "0"},           {"android_countShowAOA", "3.99"},
                   {"android_showAdsPlay", "1"},          {"ios_showAdsPlay", "0"}};
  world_.ProvideService<RemoteConfigSource>(&remote);
  bridge_->GetData("android_");
  EXPECT_FALSE(bridge_->OpenAdsOnAwake());
  EXPECT_FLOAT_EQ(bridge_->TimeShowAds(), 35.0f);
  EXPECT_TRUE(bridge_->CanShowAdsIngame());
  EXPECT_FLOAT_EQ(bridge_->TimeShowAdsIngame(), 12.0f);
  EXPECT_FALSE(bridge_->CanShowAOA());
  EXPECT_EQ(bridge_->CountShowAOA(), 3);
  EXPECT_TRUE(bridge_->IsShowAdsPlay());
}

TEST(FPSDisplayText, MillisecondsAndFramesOfTheSmoothedFrameTime) {
  // A frame time of zero must give 0 fps instead of a division by zero.
  const std::pair<float, const char*> cases[] = {
      {1.0f / 60.0f, "16.7 ms (60 fps)"}, {0.1f, "100.0 ms (10 fps)"}, {0.0f, "0.0 ms (0 fps)"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FPSDisplay::Text(seconds), text) << seconds;
}

// Placements of the interstitials the network put on screen.
std::vector<std::string> ShownInterstitials(const test::AdTestWorld& ads) {
  // Keeps the order in which the adverts appeared, which the pacing tests compare along with the
  // names.
  std::vector<std::string> placements;
  for (const auto& heard : ads.heard) {
    if (heard.notification.kind == AdNotification::Kind::Shown &&
        heard.notification.ad.format == AdFormat::Interstitial) {
      placements.push_back(heard.notification.ad.placement);
    }
  }
  return placements;
}

TEST(BridgePacing, FirstInterstitialOfTheLaunchShowsAndTheNextWaitsItsTime) {
  test::AdvertServices s;
  s.Run(1.5f);
  int closed = 0;
  s.bridge->ShowInterstitial("playing", [&] { ++closed; });
  EXPECT_EQ(closed, 0) << "shown: closes when the advert does";
  s.Run(7.0f);
  ASSERT_EQ(closed, 1);
  // Makes sure an advert is ready, so the refusal that follows can only come from the time between
  // adverts.
  ASSERT_TRUE(s.bridge->CheckStatusShowInter()) << "the next one has loaded";
  s.Run(4.0f);  // five seconds after the first closed
  s.bridge->ShowInterstitial("replay", [&] { ++closed; });
  EXPECT_EQ(closed, 2) << "refused: closed at once";
  s.Frame();
  EXPECT_EQ(ShownInterstitials(s.ads), std::vector<std::string>{"playing"});
}

TEST(BridgePacing, NoTimeBetweenInterstitialsShowsEveryLoadedOne) {
  test::AdvertServices s;
  // A zero interval lifts the pacing, so each round needs just enough time to load an advert, 1.5
  // s, and to let it close, 6 s.
  s.store().SetFloat(keys::kTimeShowAds, 0.0f);
  s.store().SetInt(keys::kOpenAdsOnAwake, 0);
  for (const char* placement : {"replay", "resetgame", "backtomenu"}) {
    s.Run(1.5f);
    int closed = 0;
    s.bridge->ShowInterstitial(placement, [&] { ++closed; });
    EXPECT_EQ(closed, 0) << placement;
    s.Run(6.0f);
    EXPECT_EQ(closed, 1) << placement;
  }
  EXPECT_EQ(ShownInterstitials(s.ads), (std::vector<std::string>{"replay", "resetgame", "backtomenu"}));
}

TEST(BridgePacing, AdvertsOffClosesEveryRequestAtOnce) {
  test::AdvertServices s;
  s.store().SetInt(keys::kCanShowAds, 0);
  s.Run(1.5f);
  int closed = 0;
  s.bridge->ShowInterstitial("playing", [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  // The same switch has to hold back the banner too; the second after it gives one time to appear.
  s.bridge->ShowBanner();
  s.Run(1.0f);
  EXPECT_TRUE(ShownInterstitials(s.ads).empty());
  EXPECT_FALSE(s.network().bannerOnScreen().has_value());
}

TEST(BridgeIdleAdvert, ComesAfterFortySecondsWithoutAPressAndNotWhileTapping) {
  test::AdvertServices s;
  s.store().SetInt(keys::kCanShowAdsIngame, 1);
  s.bridge->isLoadGameSuccess = true;
  s.Run(1.5f);
  // The taps span 60 s in total, longer than the idle limit, yet no gap exceeds 10 s, so an advert
  // here would mean that presses do not restart the timer.
  for (int i = 0; i < 6; ++i) {  // a minute of tapping every 10 s
    InputQueue::Tap(Vec2(200.0f, 200.0f));
    s.Run(10.0f);
  }
  EXPECT_TRUE(ShownInterstitials(s.ads).empty());
  InputQueue::Tap(Vec2(200.0f, 200.0f));
  s.Run(40.0f + 0.5f);
  EXPECT_EQ(ShownInterstitials(s.ads), std::vector<std::string>{BridgeController::kIdlePlacement});
  // Counted from the last tap, this reaches 78.5 s. The second advert is due about 40 s after the
  // first was asked for, near 80 s, so it is still absent now and present after 3 s more.
  s.Run(38.0f);  // the timer restarted when the idle advert was asked for
  EXPECT_EQ(ShownInterstitials(s.ads).size(), 1u);
  s.Run(3.0f);
  EXPECT_EQ(ShownInterstitials(s.ads).size(), 2u);
  InputQueue::Reset();
}

}  // namespace
}  // namespace bf
