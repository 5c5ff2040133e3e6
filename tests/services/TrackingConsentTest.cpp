#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AttributionService.h"
#include "services/InstallId.h"
#include "support/AdvertServices.h"

namespace bf {
namespace {

using test::AdvertServices;
using Collection = AnalyticsService::Collection;

// Records what the ad adapter asks of the attribution service.
struct RecordingAttribution : AttributionService {
  // Counts calls instead of setting a flag, so a second start would be noticed too.
  void InitSDK() override { ++starts; }
  void TrackAdImpression(const AdImpressionRecord& record) override { impressions.push_back(record); }
  int starts = 0;
  std::vector<AdImpressionRecord> impressions;
};

// Adverts whose network answers late enough for the stand-in to be in place first.
AdNetworkSettings NetworkAsking(bool consentRegion, bool granted, float answerSeconds = 1.0f) {
  AdNetworkSettings settings = test::QuickAdSettings();
  // The AdvertServices constructor already runs 0.1 s, so a network that started at once would
  // answer before the test could provide its attribution service.
  settings.initialiseSeconds = 0.5f;
  settings.consentRegion = consentRegion;
  settings.consentGranted = granted;
  settings.consentAnswerSeconds = answerSeconds;
  return settings;
}

TEST(TrackingConsent, TrackingAndPersonalisedAdvertsFollowTheAnswer) {
  struct Case {
    const char* name;
    bool consentRegion;
    bool granted;
    Collection collection;
  };
  const Case cases[] = {
      {"nothing to ask", false, false, Collection::On},
      {"agreed", true, true, Collection::On},
      {"refused", true, false, Collection::Off},
  };
  for (const Case& c : cases) {
    AdvertServices s(NetworkAsking(c.consentRegion, c.granted));
    RecordingAttribution attribution;
    s.world().ProvideService<AttributionService>(&attribution);
    AnalyticsService& analytics = AnalyticsService::Of(s.world());
    EXPECT_EQ(analytics.collection(), Collection::Undecided) << c.name;
    // Brings the clock to 0.7 s: past the start at 0.5 s but before the answer, due 1 s later at
    // 1.5 s. The next run ends at 1.9 s, after it.
    s.Run(0.6f);  // the network has started; a player in the region has not answered yet
    // Without a consent region nothing is asked, so that case is already settled here and is left
    // out of these checks.
    if (c.consentRegion) {
      EXPECT_EQ(analytics.collection(), Collection::Undecided) << c.name;
      EXPECT_EQ(attribution.starts, 0) << c.name;
      EXPECT_FALSE(s.network().hasUserConsent()) << c.name;
    }
    s.Run(1.2f);
    const bool tracking = c.collection == Collection::On;
    EXPECT_EQ(analytics.collection(), c.collection) << c.name;
    EXPECT_EQ(attribution.starts, tracking ? 1 : 0) << c.name;
    EXPECT_EQ(s.network().hasUserConsent(), tracking) << c.name;
    // True after a refusal as well: the flag says the question is settled, not that the player
    // agreed.
    EXPECT_EQ(s.bridge->isCheckConsent, true) << c.name;

    s.bridge->LogEvent("after_consent");
    const AnalyticsRecord& last = analytics.records().back();
    // Makes sure the last record is the event just sent before its user id is examined. A refusal
    // still lets the event be recorded, but without an id.
    ASSERT_EQ(last.name, "after_consent") << c.name;
    EXPECT_EQ(last.userId, tracking ? InstallId::Of(s.world()) : "") << c.name;
    EXPECT_EQ(analytics.userId(), tracking ? InstallId::Of(s.world()) : "") << c.name;
  }
}

TEST(TrackingConsent, AdvertsLoadedBeforeTheAnswerAreNotPersonalised) {
  // The network starts at 0.5 s, the first loads finish at 1.5 s and the answer comes at 2.5 s.
  // The two runs stop at 1.6 s and 2.6 s, one on each side of the answer.
  AdvertServices s(NetworkAsking(true, true, 2.0f));
  s.Run(1.5f);  // the first loads, started at the network's start-up, have answered
  EXPECT_FALSE(s.network().hasUserConsent());
  s.Run(1.0f);  // then the answer comes
  ASSERT_TRUE(s.network().hasUserConsent());
  // Drops the early Loaded notifications, so the list below starts with the showing of the advert
  // loaded before consent.
  s.ads.heard.clear();
  s.bridge->ShowInterstitial("replay");
  // Even a full 5 s showing followed by a 1 s load ends within this time.
  s.Run(7.0f);  // shown, closed, and the next one loaded
  std::vector<bool> personalised;
  for (const auto& heard : s.ads.heard) {
    if (heard.notification.ad.format == AdFormat::Interstitial &&
        (heard.notification.kind == AdNotification::Kind::Shown ||
         heard.notification.kind == AdNotification::Kind::Loaded)) {
      personalised.push_back(heard.notification.ad.personalised);
    }
  }
  // Personalisation is settled when an advert loads: the one already waiting stays unpersonalised
  // although consent has come by the time it is shown.
  EXPECT_EQ(personalised, (std::vector<bool>{false, true})) << "shown from the early load, then a consented one";
}

TEST(TrackingConsent, EveryPaidImpressionReachesAttribution) {
  AdvertServices s(NetworkAsking(false, false));
  RecordingAttribution attribution;
  s.world().ProvideService<AttributionService>(&attribution);
  s.Run(2.0f);
  s.bridge->ShowInterstitial("replay");
  s.Run(6.0f);
  ASSERT_EQ(attribution.impressions.size(), 1u);
  const AdImpressionRecord& record = attribution.impressions[0];
  // Stays negative if no ad_impression event with a "value" is found, so the assertion below fails
  // instead of comparing against a made-up amount.
  double revenue = -1.0;
  for (const AnalyticsRecord& r : AnalyticsService::Of(s.world()).records()) {
    if (r.name != "ad_impression") continue;
    for (const AnalyticsParameter& p : r.parameters) {
      if (p.name == "value") revenue = std::get<double>(p.value);
    }
  }
  ASSERT_GT(revenue, 0.0);
  EXPECT_EQ(record.adPlatform, "Test Platform");
  EXPECT_EQ(record.mediationPlatform, "Test Mediation");
  EXPECT_EQ(record.adAppId, "");
  EXPECT_EQ(record.adId, "inter-unit");
  EXPECT_EQ(record.adType, 3);
  // The record states revenue per thousand impressions: 0.015 for this one would become 15.
  EXPECT_DOUBLE_EQ(record.ecpm, revenue * 1000.0);
  EXPECT_EQ(record.currency, "USD");
  EXPECT_TRUE(record.rendered);
}

}  // namespace
}  // namespace bf
