/*
 * Drives the advert controller through the bridge and a test network, and checks retries, rewards,
 * app-open adverts, banners and revenue records. Each test has its own AdvertServices; Run moves
 * its time on by some seconds and Frame by a single frame, and adverts come in only as that time
 * passes. Most tests run 1.5 seconds first so that adverts are loaded, then show one, change the
 * conditions and look at the screen, the callbacks or the recorded events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "support/AdvertServices.h"

namespace bf {
namespace {

using test::AdvertServices;
using Kind = AdNotification::Kind;

TEST(MaxControllerRetry, DelayDoublesFromTwoSecondsAndStopsAtSixtyFour) {
  // The delay is two to the power of the failure count: 5 failures give 32 seconds and 6 give 64.
  // A seventh would give 128 and is held at 64, and 40 shows that a long run of failures stays at
  // the limit too.
  const std::vector<std::pair<int, float>> cases = {{1, 2.0f},  {2, 4.0f},  {3, 8.0f},  {4, 16.0f},
                                                    {5, 32.0f}, {6, 64.0f}, {7, 64.0f}, {40, 64.0f}};
  for (const auto& [failures, seconds] : cases) {
    EXPECT_FLOAT_EQ(MaxController::RetryDelaySeconds(failures), seconds) << failures << " failures";
  }
}

// The real times at which the interstitial unit's loads failed.
std::vector<double> InterstitialFailureTimes(const test::AdTestWorld& ads) {
  std::vector<double> times;
  for (const auto& heard : ads.heard) {
    // Other units also fail while the network is offline, and their times would upset the gaps
    // measured here.
    if (heard.notification.kind == Kind::LoadFailed && heard.notification.ad.adUnitId == "inter-unit") {
      times.push_back(heard.at);
    }
  }
  return times;
}

TEST(MaxControllerRetry, FailedLoadsComeBackAfterTwoFourEightSecondsUntilOneLoads) {
  AdvertServices s;
  s.Run(1.5f);
  bool closed = false;
  s.bridge->ShowInterstitial("replay", [&] { closed = true; });
  s.network().SetOnline(false);  // the next load, after this advert, fails at once
  // Forgets the notifications of the first load, so the list starts with the failure that follows
  // this advert.
  s.ads.heard.clear();
  s.Run(5.5f);
  ASSERT_TRUE(closed);
  // Counted from the first failure, the retries fall at 2, 6 and 14 seconds, so these 15 seconds
  // cover them. The fourth would come at 30.
  s.Run(15.0f);  // then again after 2, 4 and 8 s
  const std::vector<double> failed = InterstitialFailureTimes(s.ads);
  ASSERT_EQ(failed.size(), 4u);
  const double expected[] = {2.0, 4.0, 8.0};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(failed[i + 1] - failed[i], expected[i], 0.05) << "retry " << i + 1;
  // Four failures in a row make the next delay 16 seconds.
  EXPECT_EQ(s.max->retryAttemptInter(), 4);

  s.network().SetOnline(true);
  s.Run(17.0f);  // the fourth retry, 16 s on, loads
  EXPECT_TRUE(s.max->IsInterstitialAvailable());
  // A successful load sets the count back to zero, so a later failure would start again from two
  // seconds.
  EXPECT_EQ(s.max->retryAttemptInter(), 0);
  const auto names = s.EventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "ad_inter_fail"), names.end());
}

TEST(MaxControllerRewarded, PaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    bool closeEarly;
    int paid;
  };
  for (const Case& c : {Case{"watched", false, 1}, Case{"closed early", true, 0}}) {
    AdvertServices s;
    s.Run(1.5f);
    ASSERT_TRUE(s.bridge->IsRewardReady()) << c.name;
    int paid = 0, failed = 0;
    s.bridge->ShowRewarded("", [&] { ++paid; }, [&] { ++failed; });
    s.Run(1.0f);
    EXPECT_TRUE(s.bridge->resumeFromAds) << c.name;
    if (c.closeEarly) {
      EXPECT_TRUE(s.network().Close()) << c.name;
    }
    s.Run(16.0f);
    EXPECT_EQ(paid, c.paid) << c.name;
    // Closing early is not a failure: the player gets no reward, and the failure callback does not
    // run either.
    EXPECT_EQ(failed, 0) << c.name;
    EXPECT_FALSE(s.bridge->resumeFromAds) << c.name;
    EXPECT_TRUE(s.bridge->IsRewardReady()) << c.name << ": the next one loads";
  }
}

TEST(MaxControllerRewarded, NoneReadyRunsNoCallbackAndStartsALoad) {
  AdvertServices s;
  // One frame is too short for a load to finish, so no rewarded advert is ready yet.
  s.Frame();
  ASSERT_FALSE(s.bridge->IsRewardReady());
  // Both callbacks raise the same counter, because neither may run.
  int called = 0;
  s.bridge->ShowRewarded("", [&] { ++called; }, [&] { ++called; });
  // Leaves time for the load to finish. The advert that arrives must not appear late for a request
  // that is already over.
  s.Run(20.0f);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(s.Showing().has_value());
  const auto names = s.EventNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "reward_attempt"), names.end());
}

// A frame runs after each change, so the pause and the return are handled one after the other and
// not together.
void ReturnToForeground(AdvertServices& s) {
  InputQueue::ApplicationPause(true);
  s.Frame();
  InputQueue::ApplicationPause(false);
  s.Frame();
}

TEST(MaxControllerAppOpen, ReturnFromARewardedAdvertShowsNoAppOpenAdvert) {
  AdvertServices s;
  s.ProvideUpServices();
  s.bridge->isLoadGameSuccess = true;
  s.Run(1.5f);
  // With an app-open advert ready, its absence below comes from the rule for returns and not from
  // a missing load.
  ASSERT_TRUE(s.network().IsReady("aoa-unit"));

  s.bridge->ShowRewarded("", [] {});
  s.Frame();
  ReturnToForeground(s);  // the advert itself took the game away
  EXPECT_EQ(s.Showing(), AdFormat::Rewarded);
  s.Run(15.0f);
  ASSERT_FALSE(s.Showing().has_value());
  ReturnToForeground(s);  // just after it closed
  EXPECT_FALSE(s.Showing().has_value());

  // The wait is built from the controller's own constant, so the test still goes past the grace
  // period if its length changes.
  s.Run(MaxController::kResumeGraceSeconds + 0.5f);
  ReturnToForeground(s);  // a real return, later on
  EXPECT_EQ(s.Showing(), AdFormat::AppOpen);
}

TEST(MaxControllerAppOpen, NeedsTheServicesAndTheConnection) {
  struct Case {
    const char* name;
    bool servicesUp;
    bool online;
    bool shown;
  };
  // The last two cases each take away one condition from the first.
  for (const Case& c : {Case{"up and online", true, true, true}, Case{"offline", true, false, false},
                        Case{"services not up", false, true, false}}) {
    AdvertServices s;
    if (c.servicesUp) s.ProvideUpServices();
    s.up.online = c.online;
    s.Run(1.5f);
    s.max->ShowAppOpenAd("opengame_aoa");
    s.Frame();
    EXPECT_EQ(s.Showing() == AdFormat::AppOpen, c.shown) << c.name;
  }
}

TEST(MaxControllerBanner, EmptyBannerUnitNeverShows) {
  nlohmann::json units = test::TestAdUnits();
  units["bannerAdUnitId"] = "";
  AdvertServices s(test::QuickAdSettings(), units);
  s.bridge->ShowBanner();
  s.Run(3.0f);
  EXPECT_FALSE(s.network().bannerOnScreen().has_value());
  EXPECT_FALSE(s.bridge->IsShowingBanner());
  EXPECT_FALSE(s.max->isBannerAdsReady());
}

TEST(MaxControllerBanner, RequestedBeforeItLoadsShowsOnceLoaded) {
  AdvertServices s;
  s.bridge->ShowBanner();
  // The request is remembered, but the banner does not count as showing until it has loaded.
  EXPECT_FALSE(s.bridge->IsShowingBanner());
  s.Run(1.5f);
  EXPECT_TRUE(s.bridge->IsShowingBanner());
  EXPECT_TRUE(s.network().bannerOnScreen().has_value());
  s.bridge->HideBanner();
  s.Frame();
  EXPECT_FALSE(s.network().bannerOnScreen().has_value());
}

TEST(MaxControllerRevenue, EveryPaidImpressionIsRecordedTwice) {
  AdvertServices s;
  s.Run(1.5f);
  s.bridge->ShowInterstitial("replay");
  s.Run(6.0f);
  std::vector<std::string> impressions;
  for (const AnalyticsRecord& r : AnalyticsService::Of(s.world()).records()) {
    // A search limited to position zero tests for a prefix, which catches both ad_impression and
    // ad_impression_mediation.
    if (r.name.rfind("ad_impression", 0) == 0) impressions.push_back(r.Summary());
  }
  ASSERT_EQ(impressions.size(), 2u);
  // With the event names cut off, the rest of the two summaries must be identical, so both records
  // carry the same parameters.
  EXPECT_EQ(impressions[0].substr(std::string("ad_impression").size()),
            impressions[1].substr(std::string("ad_impression_mediation").size()));
  EXPECT_NE(impressions[0].find("ad_platform=Test Platform"), std::string::npos) << impressions[0];
  EXPECT_NE(impressions[0].find("ad_unit_name=inter-unit"), std::string::npos) << impressions[0];
  EXPECT_NE(impressions[0].find("currency=USD"), std::string::npos) << impressions[0];
}

}  // namespace
}  // namespace bf
