/*
 * Drives the simulated advert network through its calls and compares the notifications it sends
 * with those expected. Each test builds its own AdTestWorld, so settings and random draws start
 * afresh. A call such as Show changes the network's state at once, but its notifications are
 * queued: the world must advance through Frame or Run before they turn up in ads.heard. Time
 * limits are probed just before and just after they fall due, with a tolerance of one frame,
 * because the network answers on frames. No overlay is on screen here, so an advert that nobody
 * closes ends by itself.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ads/AdNetwork.h"
#include "support/AdTestWorld.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

using Kind = AdNotification::Kind;
using test::AdTestWorld;
using test::QuickAdSettings;

// The text of an id does not fix its format. A unit takes the format it is first loaded or created
// with, which is why kInter can also stand for a rewarded or app open unit in worlds of their own.
constexpr const char* kInter = "0123456789abcdef";
constexpr const char* kReward = "fedcba9876543210";
constexpr const char* kBanner = "00112233aabbccdd";
constexpr double kFrame = AdTestWorld::kFrame;

// Each load is answered exactly once, as Loaded or LoadFailed, so the two counts must add up to
// 200 whatever the fill rate.
TEST(AdNetwork, FillRateDecidesHowManyLoadsBringAnAdvert) {
  struct Case {
    float fillRate;
    // For a rate of 0.5 the expected count is 100 with a standard deviation of about 7, so 70 to
    // 130 leaves more than four deviations on either side. Rates 0 and 1 leave nothing to chance
    // and are checked exactly.
    int minLoaded, maxLoaded;  // of 200 loads
  } cases[] = {{0.0f, 0, 0}, {1.0f, 200, 200}, {0.5f, 70, 130}};
  for (const Case& c : cases) {
    auto settings = QuickAdSettings();
    settings.interstitial.fillRate = c.fillRate;
    AdTestWorld ads(settings);
    ads.Initialise();
    for (int i = 0; i < 200; ++i) {
      ads.Load(AdFormat::Interstitial, kInter);
      // Showing uses up the load, so the next round has to draw again; a unit still loaded would
      // simply answer Loaded once more. After a failed load this raises ShowFailed, which neither
      // count includes.
      ads.network.Show(kInter, "p");
      // Six seconds outlast the 5 s interstitial, so the next Show does not meet an advert still
      // on screen.
      ads.Run(6);
    }
    const int loaded = ads.Count(Kind::Loaded);
    EXPECT_EQ(loaded + ads.Count(Kind::LoadFailed), 200) << "fill " << c.fillRate;
    EXPECT_GE(loaded, c.minLoaded) << "fill " << c.fillRate;
    EXPECT_LE(loaded, c.maxLoaded) << "fill " << c.fillRate;
    // At fill rate 1 there is no failure to look at, hence the null check instead of an assertion.
    if (const auto* failed = ads.Last(Kind::LoadFailed)) {
      EXPECT_EQ(failed->notification.error, AdError::NoFill);
    }
  }
}

TEST(AdNetwork, LoadAnswersAfterItsLatencyInRealTimeEvenWhenTheGameIsPaused) {
  auto settings = QuickAdSettings();
  // Equal ends of the range take the chance out of the latency, so the answer can be expected at 2
  // s sharp.
  settings.interstitial.loadSecondsMin = settings.interstitial.loadSecondsMax = 2.0f;
  AdTestWorld ads(settings);
  ads.Initialise();
  ads.world.time().timeScale = 0.0f;  // a paused game must not stall adverts
  const double asked = ads.world.time().unscaledTime;
  ads.network.Load(AdFormat::Interstitial, kInter);
  // 1.9 s is just short of the latency; the 0.2 s further down brings the total to 2.1 s, just
  // past it.
  ads.Run(1.9f);
  EXPECT_EQ(ads.Count(Kind::Loaded), 0);
  EXPECT_FALSE(ads.network.IsReady(kInter));
  ads.Run(0.2f);
  const auto* loaded = ads.Last(Kind::Loaded);
  ASSERT_NE(loaded, nullptr);
  EXPECT_NEAR(loaded->at - asked, 2.0, kFrame);
  EXPECT_TRUE(ads.network.IsReady(kInter));
}

TEST(AdNetwork, LoadTimesAreDrawnWithinTheirRange) {
  auto settings = QuickAdSettings();
  settings.rewarded.loadSecondsMin = 1.0f;
  settings.rewarded.loadSecondsMax = 3.0f;
  AdTestWorld ads(settings);
  ads.Initialise();
  std::vector<double> waits;
  // Thirty draws from a range 2 s wide make a spread of 0.5 s or less practically impossible
  // unless the latency is fixed.
  for (int i = 0; i < 30; ++i) {
    const double asked = ads.world.time().unscaledTime;
    ads.Load(AdFormat::Rewarded, kReward);
    // The last Loaded must belong to this round. Had the load failed, an older one would be found
    // and the wait would come out negative, which the lower bound below would catch.
    ASSERT_NE(ads.Last(Kind::Loaded), nullptr);
    waits.push_back(ads.Last(Kind::Loaded)->at - asked);
    ads.network.Show(kReward, "");
    // Outlasts the 15 s rewarded advert, so the unit is off the screen before it is loaded again.
    ads.Run(16);
  }
  const auto [shortest, longest] = std::minmax_element(waits.begin(), waits.end());
  // An answer is heard on a frame, not between two, so a wait may miss the drawn latency by up to
  // one frame.
  EXPECT_GE(*shortest, 1.0 - kFrame);
  EXPECT_LE(*longest, 3.0 + kFrame);
  EXPECT_GT(*longest - *shortest, 0.5) << "the latency is drawn, not fixed";
}

TEST(AdNetwork, InterstitialShownPaysThenClosesByItselfAtItsEndHeadless) {
  AdTestWorld ads;
  ads.Initialise();
  ads.Load(AdFormat::Interstitial, kInter);
  // Drops Initialised and Loaded, so that the lists below start with what the show causes.
  ads.heard.clear();
  const double shownAt = ads.world.time().unscaledTime;
  ads.network.Show(kInter, "replay");
  EXPECT_TRUE(ads.heard.empty()) << "nothing is delivered from inside a call";
  EXPECT_FALSE(ads.network.IsReady(kInter)) << "showing uses up the load";
  // 4.9 s ends just before the advert's 5 s and the later 0.2 s carries it to 5.1 s, which pins
  // Closed between the two checks.
  ads.Run(4.9f);
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid}));
  ads.Run(0.2f);
  ASSERT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid, Kind::Closed}));
  EXPECT_NEAR(ads.heard.back().at - shownAt, 5.0, kFrame);
  for (const auto& h : ads.heard) {
    EXPECT_EQ(h.notification.ad.placement, "replay");
    EXPECT_EQ(h.notification.ad.adUnitId, kInter);
  }
  EXPECT_EQ(ads.network.showing(), nullptr);
}

TEST(AdNetwork, HeadlessAdvertRunsItsCourseAndClosesByItself) {
  struct Case {
    AdFormat format;
    float clickRate;
    std::vector<Kind> kinds;
  } cases[] = {
      // A rewarded advert watched to the end pays its reward once, before it closes.
      {AdFormat::Rewarded, 0.0f, {Kind::Shown, Kind::RevenuePaid, Kind::RewardEarned, Kind::Closed}},
      {AdFormat::AppOpen, 0.0f, {Kind::Shown, Kind::RevenuePaid, Kind::Closed}},
      // The simulated player taps as often as the click rate says.
      {AdFormat::Interstitial, 1.0f, {Kind::Shown, Kind::RevenuePaid, Kind::Clicked, Kind::Closed}},
  };
  // LoadAndShow leaves just what follows the show in heard, so each expected list begins with
  // Shown. One unit id serves the three formats because each case has a world of its own.
  for (const Case& c : cases) {
    auto settings = QuickAdSettings();
    settings.For(c.format).clickRate = c.clickRate;
    AdTestWorld ads(settings);
    ads.Initialise();
    ads.LoadAndShow(c.format, kInter, "p");
    // 20 s is longer than the longest advert here, the rewarded one of 15 s.
    ads.Run(20);
    EXPECT_EQ(ads.Kinds(), c.kinds) << AdFormatName(c.format);
  }
}

TEST(AdNetwork, RewardedClosedEarlyPaysNoReward) {
  AdTestWorld ads;
  ads.Initialise();
  ads.LoadAndShow(AdFormat::Rewarded, kReward, "");
  // 3 s into an advert of 15 s. The 20 s run after the close goes past the moment the reward would
  // have been due, so a late payment would show up in the list.
  ads.Run(3);
  EXPECT_TRUE(ads.network.Close()) << "a rewarded advert may be closed at any time";
  ads.Run(20);
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid, Kind::Closed}));
}

// Closes the advert from its Update as soon as it has run to its end, before
// the network has had its own look at that frame.
class CloserAtTheEnd : public Component {
 public:
  // Component updates run before the network checks the advert's end in the same frame. Close
  // therefore has to settle the reward itself when the elapsed time has reached the full length;
  // otherwise a player who watched it all would get nothing.
  void Update() override {
    AdNetwork& ads = AdNetwork::Of(world());
    if (ads.showing() && ads.ShowingElapsed() >= ads.showing()->seconds) ads.Close();
  }
};

TEST(AdNetwork, RewardedClosedInTheFrameItEndsStillPays) {
  AdTestWorld ads;
  ads.Initialise();
  ads.world.CreateGameObject("player")->AddComponent<CloserAtTheEnd>();
  ads.LoadAndShow(AdFormat::Rewarded, kReward, "");
  // One second more than the advert lasts, so the component's close falls within this run.
  ads.Run(16);
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid, Kind::RewardEarned, Kind::Closed}));
}

TEST(AdNetwork, InterstitialMayBeClosedOnlyOnceItsCloseButtonIsDue) {
  AdTestWorld ads;  // closes after 3 s of 5
  ads.Initialise();
  ads.Load(AdFormat::Interstitial, kInter);
  ads.network.Show(kInter, "p");
  // 2.9 s and then 3.1 s stand on either side of the 3 s after which the close button is due.
  // Until then Close must both return false and leave the advert running.
  ads.Run(2.9f);
  EXPECT_FALSE(ads.network.CanClose());
  EXPECT_FALSE(ads.network.Close());
  ads.Run(0.2f);
  EXPECT_TRUE(ads.network.Close());
  ads.Frame();
  EXPECT_EQ(ads.Count(Kind::Closed), 1);
  EXPECT_FALSE(ads.network.Close()) << "nothing left to close";
}

TEST(AdNetwork, ShowFailsWithTheReasonAndLeavesTheLoadedAdvert) {
  struct Case {
    const char* what;
    const char* unit;
    bool showOtherFirst;
    AdError error;
  } cases[] = {
      {"never loaded", "aaaaaaaaaaaaaaaa", false, AdError::NotReady},
      {"a banner unit", kBanner, false, AdError::InvalidAdUnit},
      {"another advert on screen", kReward, true, AdError::AlreadyShowing},
  };
  // All units are prepared alike in each case, so the error depends on the unit asked for and on
  // whether another advert is up. A unit the network has not met counts as not ready, while a
  // known banner is an invalid unit for Show.
  for (const Case& c : cases) {
    AdTestWorld ads;
    ads.Initialise();
    ads.network.CreateBanner(kBanner, BannerEdge::Top);
    ads.Load(AdFormat::Rewarded, kReward);
    ads.Load(AdFormat::Interstitial, kInter);
    if (c.showOtherFirst) ads.network.Show(kInter, "first");
    // No frame has run since the first Show, so its notifications are still queued and arrive
    // together with the failure. That is why the failure is looked up by kind and not by position.
    ads.heard.clear();
    ads.network.Show(c.unit, "there");
    ads.Frame();
    const auto* failed = ads.Last(Kind::ShowFailed);
    ASSERT_NE(failed, nullptr) << c.what;
    EXPECT_EQ(failed->notification.error, c.error) << c.what;
    EXPECT_EQ(failed->notification.ad.placement, "there") << c.what;
    EXPECT_EQ(failed->notification.ad.adUnitId, c.unit) << c.what;
    if (c.showOtherFirst) {
      EXPECT_TRUE(ads.network.IsReady(kReward)) << "a refused show keeps the load";
    }
  }
}

TEST(AdNetwork, LoadFailsWithTheReason) {
  struct Case {
    const char* what;
    bool initialise;
    bool online;
    AdFormat format;
    const char* unit;
    AdError error;
  } cases[] = {
      {"before initialisation", false, true, AdFormat::Interstitial, kInter, AdError::NotInitialised},
      {"offline", true, false, AdFormat::Interstitial, kInter, AdError::NoConnection},
      {"an empty unit id", true, true, AdFormat::Rewarded, "", AdError::InvalidAdUnit},
      {"a rewarded unit loaded as an interstitial", true, true, AdFormat::Interstitial, kReward,
       AdError::InvalidAdUnit},
  };
  for (const Case& c : cases) {
    AdTestWorld ads;
    if (c.initialise) ads.Initialise();
    // This load makes kReward a rewarded unit, which the last case needs for its mismatch. It runs
    // while the network is still online; its own answer, a failure when not initialised, is
    // cleared away below.
    ads.Load(AdFormat::Rewarded, kReward);
    ads.network.SetOnline(c.online);
    ads.heard.clear();
    ads.Load(c.format, c.unit);
    ASSERT_EQ(ads.Kinds(), std::vector<Kind>{Kind::LoadFailed}) << c.what;
    EXPECT_EQ(ads.heard[0].notification.error, c.error) << c.what;
    EXPECT_EQ(ads.heard[0].notification.ad.format, c.format) << c.what;
  }
}

// The connection counts for the whole length of a load, not just at its start: the load begins
// online, loses the connection after 0.5 s and must end as NoConnection instead of Loaded.
TEST(AdNetwork, GoingOfflineDuringALoadFailsIt) {
  AdTestWorld ads;
  ads.Initialise();
  ads.network.Load(AdFormat::AppOpen, kInter);
  ads.Run(0.5f);
  ads.network.SetOnline(false);
  ads.Run(1);
  ASSERT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Initialised, Kind::LoadFailed}));
  EXPECT_EQ(ads.heard.back().notification.error, AdError::NoConnection);
}

// Calls at 0 s and 0.5 s share one load, and by 1.5 s a single Loaded has come. The third call
// finds the unit ready and is answered on the next frame, without another wait, so a caller that
// asks again is not left hanging.
TEST(AdNetwork, ASecondLoadWhileOneIsUnderWayAddsNothingAndALoadedUnitAnswersAgain) {
  AdTestWorld ads;
  ads.Initialise();
  ads.heard.clear();
  ads.network.Load(AdFormat::AppOpen, kInter);
  ads.Run(0.5f);
  ads.network.Load(AdFormat::AppOpen, kInter);
  ads.Run(1);
  EXPECT_EQ(ads.Kinds(), std::vector<Kind>{Kind::Loaded});
  ads.network.Load(AdFormat::AppOpen, kInter);
  ads.Frame();
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Loaded, Kind::Loaded}));
}

TEST(AdNetwork, RevenueRecordNamesTheUnitFormatSourceAndAmount) {
  AdTestWorld ads;
  ads.Initialise();
  const std::vector<std::string> sources = ads.network.settings().sources;
  // Source and revenue are drawn, so twenty rounds check the bounds on twenty different adverts.
  // The 1e-9 allows for rounding at the ends of the range.
  for (int i = 0; i < 20; ++i) {
    ads.LoadAndShow(AdFormat::Interstitial, kInter, "resetgame");
    ads.Frame();
    ASSERT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Shown, Kind::RevenuePaid}));
    // Refers into heard, so it must be read before Run(6) adds further notifications.
    const AdInfo& paid = ads.heard[1].notification.ad;
    EXPECT_EQ(paid.format, AdFormat::Interstitial);
    EXPECT_EQ(paid.adUnitId, kInter);
    EXPECT_EQ(paid.placement, "resetgame");
    EXPECT_GE(paid.revenue, 0.01 - 1e-9);
    EXPECT_LE(paid.revenue, 0.02 + 1e-9);
    EXPECT_NE(std::find(sources.begin(), sources.end(), paid.source), sources.end()) << paid.source;
    EXPECT_EQ(paid.source, ads.heard[0].notification.ad.source) << "the shown advert is the one paid for";
    ads.Run(6);
  }
}

// CreateBanner starts the load by itself, and ShowBanner before the answer is remembered until the
// banner is ready. Hiding and showing the same load again must not pay a second time, so the final
// list holds one RevenuePaid for two appearances.
TEST(AdNetwork, BannerShowsOnceLoadedPaysOncePerLoadAndHides) {
  AdTestWorld ads;
  ads.Initialise();
  ads.network.CreateBanner(kBanner, BannerEdge::Top);
  ads.network.ShowBanner(kBanner);  // wanted before it has loaded
  ads.Frame();
  EXPECT_FALSE(ads.network.bannerOnScreen().has_value());
  ads.Run(1);
  ASSERT_TRUE(ads.network.bannerOnScreen().has_value());
  EXPECT_EQ(ads.network.bannerOnScreen()->edge, BannerEdge::Top);
  EXPECT_EQ(ads.network.bannerOnScreen()->ad.adUnitId, kBanner);
  ads.network.HideBanner(kBanner);
  // Hiding works at once, with no frame in between.
  EXPECT_FALSE(ads.network.bannerOnScreen().has_value());
  ads.network.ShowBanner(kBanner);
  ads.network.ClickBanner();
  ads.Frame();
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Initialised, Kind::Loaded, Kind::RevenuePaid, Kind::Clicked}));
  EXPECT_EQ(ads.heard[2].notification.ad.format, AdFormat::Banner);
}

TEST(AdNetwork, FailedBannerNeverShows) {
  auto settings = QuickAdSettings();
  // With a fill rate of 0 the one load is sure to fail. Three seconds then leave time for a second
  // attempt, which must not come: retrying is up to the caller.
  settings.banner.fillRate = 0.0f;
  AdTestWorld ads(settings);
  ads.Initialise();
  ads.network.CreateBanner(kBanner, BannerEdge::Bottom);
  ads.network.ShowBanner(kBanner);
  ads.Run(3);
  EXPECT_FALSE(ads.network.bannerOnScreen().has_value());
  EXPECT_EQ(ads.Count(Kind::LoadFailed), 1) << "the network does not load a banner again by itself";
  EXPECT_EQ(ads.Count(Kind::RevenuePaid), 0);
}

// The region is reported with Initialised, and ConsentAnswered follows in regions that require
// consent, whichever way the player answers. Outside them no answer is sent, even with
// consentGranted set.
TEST(AdNetwork, InitialisationReportsTheConsentRegionAndThenTheAnswer) {
  struct Case {
    bool region, granted;
    std::vector<Kind> kinds;
  } cases[] = {
      {false, true, {Kind::Initialised}},
      {true, true, {Kind::Initialised, Kind::ConsentAnswered}},
      {true, false, {Kind::Initialised, Kind::ConsentAnswered}},
  };
  for (const Case& c : cases) {
    auto settings = QuickAdSettings();
    settings.initialiseSeconds = 0.5f;
    settings.consentRegion = c.region;
    settings.consentGranted = c.granted;
    settings.consentAnswerSeconds = 1.0f;
    settings.countryCode = "DE";
    AdTestWorld ads(settings);
    ads.network.Initialise("key");
    // 0.4 s is short of the 0.5 s start-up. The following 2 s reach 2.4 s, past both the start-up
    // and the answer due at 0.5 + 1.0 = 1.5 s.
    ads.Run(0.4f);
    EXPECT_FALSE(ads.network.initialised());
    ads.Run(2);
    EXPECT_TRUE(ads.network.initialised());
    ASSERT_EQ(ads.Kinds(), c.kinds) << "region " << c.region;
    EXPECT_EQ(ads.heard[0].notification.configuration.consentRegion, c.region);
    EXPECT_EQ(ads.heard[0].notification.configuration.countryCode, "DE");
    if (c.region) {
      EXPECT_EQ(ads.heard[1].notification.consentGranted, c.granted);
      EXPECT_NEAR(ads.heard[1].at - ads.heard[0].at, 1.0, kFrame);
    }
  }
}

TEST(AdNetwork, EmptyKeyIsRefusedWithoutLoggingAnyKey) {
  AdTestWorld ads;
  test::LogCapture log;
  ads.network.Initialise("");
  ads.Run(1);
  EXPECT_FALSE(ads.network.initialised());
  EXPECT_TRUE(ads.heard.empty());
  EXPECT_EQ(log.Count("no SDK key"), 1);
}

// A throwing listener costs one log line per notification and nothing else: the listener
// subscribed after it and the world's own recorder must both still hear Initialised.
TEST(AdNetwork, ListenerThatThrowsDoesNotStopTheOthers) {
  AdTestWorld ads;
  ads.network.Subscribe([](const AdNotification&) { throw std::runtime_error("boom"); });
  int late = 0;
  const int id = ads.network.Subscribe([&](const AdNotification&) { ++late; });
  test::LogCapture log;
  ads.Initialise();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(ads.Count(Kind::Initialised), 1);
  EXPECT_EQ(log.Count("boom"), 1);
  ads.network.Unsubscribe(id);
  ads.Load(AdFormat::Interstitial, kInter);
  EXPECT_EQ(late, 1) << "an unsubscribed listener hears nothing more";
}

// The refused load has its answer ready while Initialised is still being delivered. It must wait
// for the next frame; otherwise a listener that loads again after each failure could keep one
// delivery going without end.
TEST(AdNetwork, NotificationRaisedWhileListenersRunWaitsForTheNextFrame) {
  AdTestWorld ads;
  // Loading from inside a notification, as an adapter does after a failure.
  ads.network.Subscribe([&](const AdNotification& n) {
    if (n.kind == Kind::Initialised) ads.network.Load(AdFormat::Interstitial, "");
  });
  ads.network.Initialise("key");
  ads.Frame();
  EXPECT_EQ(ads.Kinds(), std::vector<Kind>{Kind::Initialised});
  ads.Frame();
  EXPECT_EQ(ads.Kinds(), (std::vector<Kind>{Kind::Initialised, Kind::LoadFailed}));
}

// Everything the network decided, as text, for comparing two runs.
std::string Transcript(std::uint32_t seed) {
  // Fill, latency and clicks are all set to depend on chance, so a change in the random stream
  // shows up in the text. With fixed values two seeds could look the same.
  auto settings = QuickAdSettings();
  settings.interstitial.fillRate = 0.6f;
  settings.interstitial.loadSecondsMin = 0.5f;
  settings.interstitial.loadSecondsMax = 3.0f;
  settings.interstitial.clickRate = 0.3f;
  AdTestWorld ads(settings, seed);
  ads.Initialise();
  for (int i = 0; i < 25; ++i) {
    ads.Load(AdFormat::Interstitial, kInter);
    ads.network.Show(kInter, "p");
    ads.Run(6);
  }
  std::string out;
  for (const auto& h : ads.heard) {
    // Fixed decimals make equal values print equally. The time is included so that a differing
    // latency counts as a difference too.
    out += fmt::format("{:.4f} {} {} {:.6f}\n", h.at, AdNotificationKindName(h.notification.kind),
                       h.notification.ad.source, h.notification.ad.revenue);
  }
  return out;
}

TEST(AdNetwork, SameSeedMeetsTheSameAdvertsAndAnotherSeedOthers) {
  const std::string first = Transcript(11);
  EXPECT_EQ(first, Transcript(11));
  EXPECT_NE(first, Transcript(12));
}

// Both worlds start from seed 11. Drawing the load's outcome from the world's own generator would
// move it on, and the game would play out differently with adverts than without; the first five
// draws must therefore match. The wide range of 2^30 makes a chance match very unlikely.
TEST(AdNetwork, DrawsDoNotShiftTheWorldsOwnRandomStream) {
  World plain(WorldOptions{11, {}});
  AdTestWorld ads(QuickAdSettings(), 11);
  ads.Initialise();
  ads.Load(AdFormat::Interstitial, kInter);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ads.world.Rng().Range(0, 1 << 30), plain.Rng().Range(0, 1 << 30));
}

}  // namespace
}  // namespace bf
