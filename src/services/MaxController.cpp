/*
 * Runs the game's adverts from the network's notifications. Start subscribes and asks the network
 * to initialise; from then on OnNotification passes each notification to a handler, chosen by its
 * kind or by its ad unit id. The initialised answer sets up the formats, and the handlers then
 * report events, retry failed full-screen loads and fetch the next advert once one is gone. A
 * caller's callback waits in a member between the Show call and the notification that settles it.
 * The bridge's resumeFromAds flag and lastFullScreenGoneAt_ together keep an app-open advert from
 * following straight after another full-screen advert.
 */
#include "services/MaxController.h"

#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "services/AttributionService.h"
#include "services/BootLoader.h"
#include "services/BridgeController.h"
#include "services/Connectivity.h"
#include "services/RemoteConfigSource.h"
#include "services/TrackingConsent.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<MaxController>("MaxController").Register();

using Kind = AdNotification::Kind;

constexpr const char* kCurrency = "USD";
constexpr const char* kResumePlacement = "backtogame_aoa";

// A text setting of the "ads" section; a value that is not text is left out
// (with a line naming the setting, never its value).
std::string Text(const nlohmann::json& section, const char* name) {
  // A missing setting and one of the wrong type both come back as an empty string, which for a
  // unit id turns that format off. Only the wrong type is logged, since a missing setting can be
  // deliberate.
  const auto it = section.find(name);
  if (it == section.end()) return {};
  try {
    return ContentValue<std::string>(*it);
  } catch (const ContentError&) {
    log::Error("ads: the setting \"{}\" is not text; it is left out", name);
    return {};
  }
}

std::string ErrorMessage(AdError error) { return std::string("error_code_") + AdErrorName(error); }

// The attribution service's ad type numbers.
int AttributionAdType(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return 1;
    case AdFormat::AppOpen:
      return 2;
    case AdFormat::Interstitial:
      return 3;
    case AdFormat::Banner:
      return 5;
  }
  // Reached only by a format without a case above, so a new AdFormat reports 0 until it gets its
  // own number.
  return 0;
}

}  // namespace

// The wait doubles with each failure, and the clamp on the exponent stops it growing: 1 failure
// gives 2 s, 3 give 8 s, and 6 or 9 both give 64 s. A count of 0 or less gives 1 s.
float MaxController::RetryDelaySeconds(int failures) {
  return std::exp2(static_cast<float>(std::clamp(failures, 0, kMaxBackOffPower)));
}

AdNetwork& MaxController::Network() const { return AdNetwork::Of(world()); }
BridgeController* MaxController::Bridge() const { return world().GetService<BridgeController>(); }

void MaxController::Awake() {
  // Start hands units_.sdkKey to the network and every later load reads a unit id, so the settings
  // have to be in place before either happens.
  const nlohmann::json& ads = ServiceSettings::Of(world()).Section("ads");
  units_.sdkKey = Text(ads, "sdkKey");
  units_.appOpen = Text(ads, "appOpenAdUnitId");
  units_.banner = Text(ads, "bannerAdUnitId");
  units_.interstitial = Text(ads, "interstitialAdUnitId");
  units_.rewarded = Text(ads, "rewardedAdUnitId");
  units_.adPlatform = Text(ads, "adPlatform");
  units_.mediationPlatform = Text(ads, "mediationPlatform");
}

void MaxController::Start() {
  const BridgeController* bridge = Bridge();
  // Only the adapter the bridge points to may subscribe. A second one in the world would receive
  // the same notifications and report every event and every paid impression twice.
  if (bridge == nullptr || bridge->Max() != this) {
    log::Debug("ads: this adapter is not the services bridge's; it stays off");
    return;
  }
  if (initialized_) {
    log::Info("Max Mediation is Initialized......");
    return;
  }
  // The callback holds a Ref rather than a bare pointer, so a notification that arrives after this
  // component has gone finds nothing and is dropped. Subscribing comes before Initialise so that
  // the answer cannot be missed, however soon it is delivered.
  subscription_ = Network().Subscribe([self = Ref<MaxController>(this)](const AdNotification& n) {
    if (MaxController* adapter = self.Get()) adapter->OnNotification(n);
  });
  Network().Initialise(units_.sdkKey);
}

void MaxController::OnDestroy() {
  // 0 stands for no subscription, which is the state of an adapter that Start left switched off.
  if (subscription_ != 0) Network().Unsubscribe(subscription_);
  subscription_ = 0;
}

// --- Initialisation --------------------------------------------------------------

void MaxController::OnInitialised(const NetworkConfiguration& configuration) {
  // There are two ways into the game. In the consent region the boot loader waits for OnConsent;
  // elsewhere it starts here and consent is settled as granted. The formats are set up on both
  // paths.
  BridgeController* bridge = Bridge();
  if (configuration.consentRegion) {
    if (bridge) bridge->isCheckConsent = false;
    // The configuration itself is the player's and stays out of the log.
    log::Info("Consent Flow : the game loads once the player has answered");
  } else {
    if (bridge) bridge->isCheckConsent = true;
    StartBootLoader();
  }
  // Until this is set, OnApplicationPause shows no app-open advert on a return to the game.
  initialized_ = true;
  InitialiseFormats();
  // Outside the consent region there is no question to wait for.
  if (!configuration.consentRegion) SettleConsent(true);
}

void MaxController::OnConsent(bool granted) {
  // The answer is passed on before the boot loader starts, so the game scene begins loading with
  // consent already settled. A refusal takes the same route as a grant and differs only in the
  // value handed on.
  if (BridgeController* bridge = Bridge()) bridge->isCheckConsent = true;
  SettleConsent(granted);
  StartBootLoader();
}

void MaxController::SettleConsent(bool granted) {
  Network().SetHasUserConsent(granted);
  if (!granted) log::Info("ads: no consent; adverts will not be personalised");
  TrackingConsent::Settle(world(), granted);
}

void MaxController::StartBootLoader() {
  // Both OnInitialised and OnConsent can get here, and the flag lets only the first call load the
  // scene. It is set before the lookup, so a world without a boot loader is not asked again
  // either.
  if (bootStarted_) return;
  bootStarted_ = true;
  if (BootLoader* boot = world().GetService<BootLoader>()) {
    boot->LoadScene();
  } else {
    log::Debug("ads: no boot loader to start");
  }
}

void MaxController::InitialiseFormats() {
  // The Load methods check for an empty unit themselves, so these lines only log. The banner needs
  // a real branch because CreateBanner is called directly.
  if (units_.appOpen.empty()) log::Info("ads: no app-open ad unit; app-open adverts are off");
  LoadAOA();
  if (units_.banner.empty()) {
    log::Info("ads: no banner ad unit; banners are off");
  } else {
    Network().CreateBanner(units_.banner, BannerEdge::Top);
  }
  if (units_.interstitial.empty()) log::Info("ads: no interstitial ad unit; interstitials are off");
  LoadInterstitial();
  if (units_.rewarded.empty()) log::Info("ads: no rewarded ad unit; rewarded adverts are off");
  LoadRewardedAd();
}

// --- Loads and retries ---------------------------------------------------------------

void MaxController::LoadAOA() {
  if (units_.appOpen.empty()) return;
  // False while a load is under way, true again once OnAppOpen hears that it loaded or failed.
  // With no app-open unit the method returns earlier and the flag keeps its initial false.
  isDoneRequest_ = false;
  Network().Load(AdFormat::AppOpen, units_.appOpen);
}

void MaxController::LoadInterstitial() {
  if (!units_.interstitial.empty()) Network().Load(AdFormat::Interstitial, units_.interstitial);
}

void MaxController::LoadRewardedAd() {
  if (!units_.rewarded.empty()) Network().Load(AdFormat::Rewarded, units_.rewarded);
}

void MaxController::RetryLoad(int& failures, void (MaxController::*load)()) {
  // The counter is a reference to the format's own member, so failures of one format do not
  // lengthen another's wait. It is raised before the delay is worked out: the first failure waits
  // 2 s, the second 4 s. The format's Loaded notification sets it back to 0.
  ++failures;
  StartRoutine(RetryAfter(RetryDelaySeconds(failures), load));
}

Routine MaxController::RetryAfter(float seconds, void (MaxController::*load)()) {
  // Real time: a slowed or frozen game does not hold the next advert back.
  co_await WaitRealSeconds(seconds);
  (this->*load)();
}

// --- Notifications ---------------------------------------------------------------------

void MaxController::OnNotification(const AdNotification& n) {
  // These three kinds are taken out before the unit ids are compared: the first two concern the
  // network as a whole, and revenue is recorded the same way for every format.
  if (n.kind == Kind::Initialised) return OnInitialised(n.configuration);
  if (n.kind == Kind::ConsentAnswered) return OnConsent(n.consentGranted);
  if (n.kind == Kind::RevenuePaid) return OnRevenue(n);
  const std::string& unit = n.ad.adUnitId;
  // A format that is switched off has an empty unit id, so a notification without an id would
  // match it in the comparisons below.
  if (unit.empty()) return;
  if (unit == units_.appOpen) return OnAppOpen(n);
  if (unit == units_.banner) return OnBanner(n);
  if (unit == units_.interstitial) return OnInterstitial(n);
  if (unit == units_.rewarded) return OnRewarded(n);
}

void MaxController::FullScreenGone() {
  // Unscaled time, because OnApplicationPause measures a real-time grace period from this moment.
  // That period takes over as the resumeFromAds flag is cleared. Were the flag left set, no later
  // return to the game would show an app-open advert.
  lastFullScreenGoneAt_ = world().time().unscaledTime;
  if (BridgeController* bridge = Bridge()) bridge->resumeFromAds = false;
}

void MaxController::OnAppOpen(const AdNotification& n) {
  switch (n.kind) {
    case Kind::Loaded:
      retryAttemptAOA_ = 0;
      isDoneRequest_ = true;
      log::Debug("Done Request.");
      break;
    case Kind::LoadFailed:
      isDoneRequest_ = true;
      log::Debug("Done Request.");
      log::Debug("ads: app-open advert failed to load: {}", AdErrorName(n.error));
      RetryLoad(retryAttemptAOA_, &MaxController::LoadAOA);
      break;
    case Kind::Closed:
    case Kind::ShowFailed:
      if (n.kind == Kind::ShowFailed) log::Debug("ads: app-open advert failed to show: {}", AdErrorName(n.error));
      // A shown advert is used up, and one that failed to show is replaced as well, so both
      // outcomes ask for the next one at once. Unlike a failed load, this adds nothing to the
      // retry counter.
      LoadAOA();
      FullScreenGone();
      break;
    default:
      break;
  }
}

void MaxController::OnBanner(const AdNotification& n) {
  if (n.kind == Kind::Loaded) {
    // Set before the bridge is asked to show the banner, because ShowBanner in this class refuses
    // while the flag is false. This is how a banner that was wanted before it had loaded still
    // appears.
    isBannerAdsReady_ = true;
    BridgeController* bridge = Bridge();
    if (bridge && bridge->canShowBanner) bridge->ShowBanner();
  } else if (n.kind == Kind::LoadFailed) {
    log::Debug("Banner ad failed to load with error code: {}", AdErrorName(n.error));
    // The banner is only marked as not ready. No retry is started here, and a later Loaded
    // notification makes it available again.
    isBannerAdsReady_ = false;
  }
}

void MaxController::OnInterstitial(const AdNotification& n) {
  BridgeController* bridge = Bridge();
  switch (n.kind) {
    case Kind::Loaded:
      retryAttemptInter_ = 0;
      if (bridge) bridge->LogAdsEvent(AdsEvent::InterLoad, "", "");
      break;
    case Kind::LoadFailed:
      // The placement reported is the last one passed to ShowInterstitial, and it is empty until
      // the first request. The events of a shown advert use the placement in the notification
      // instead.
      if (bridge) bridge->LogAdsEvent(AdsEvent::InterFail, placementInter_, ErrorMessage(n.error));
      RetryLoad(retryAttemptInter_, &MaxController::LoadInterstitial);
      break;
    case Kind::Shown:
      if (bridge) bridge->LogAdsEvent(AdsEvent::InterShow, n.ad.placement, "");
      break;
    case Kind::Clicked:
      if (bridge) bridge->LogAdsEvent(AdsEvent::InterClick, n.ad.placement, "");
      break;
    case Kind::Closed:
      // Only an advert that was shown and closed moves the bridge's last-shown time. The
      // ShowFailed case leaves it alone, so a failed show does not count as an advert seen.
      if (bridge) bridge->SetLastTimeShowAd(world().time().time);
      StartRoutine(InterstitialClosed());
      break;
    case Kind::ShowFailed:
      StartRoutine(InterstitialClosed());
      if (bridge) bridge->LogAdsEvent(AdsEvent::InterFail, n.ad.placement, ErrorMessage(n.error));
      break;
    default:
      break;
  }
}

Routine MaxController::InterstitialClosed() {
  // The callback is moved to a local and the member cleared before it runs, so a callback that
  // asks for another interstitial can store its own without losing it here. The explicit nullptr
  // is needed because a moved-from std::function is not guaranteed to be empty.
  if (std::function<void()> closed = std::move(onIntersitialClose_)) {
    onIntersitialClose_ = nullptr;
    closed();
  }
  // The next load and the clearing of resumeFromAds wait until the frame after the callback has
  // run.
  co_await NextFrame();
  LoadInterstitial();
  FullScreenGone();
}

void MaxController::OnRewarded(const AdNotification& n) {
  BridgeController* bridge = Bridge();
  switch (n.kind) {
    case Kind::Loaded:
      retryAttemptReward_ = 0;
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardLoad, "", "");
      break;
    case Kind::LoadFailed:
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardFail, placementReward_, ErrorMessage(n.error));
      RetryLoad(retryAttemptReward_, &MaxController::LoadRewardedAd);
      break;
    case Kind::Shown:
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardShow, n.ad.placement, "");
      break;
    case Kind::Clicked:
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardClick, n.ad.placement, "");
      break;
    case Kind::RewardEarned: {
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardComplete, n.ad.placement, "");
      // Taken out of the member before it runs, so one request pays at most once: a repeated
      // RewardEarned finds nothing to call, and so does a Closed that comes after it.
      std::function<void()> earned = std::move(onRewardedComplete_);
      onRewardedComplete_ = nullptr;
      if (earned) earned();
      break;
    }
    case Kind::Closed:
      // Closed before the end: nothing is paid and the game is not told.
      onRewardedComplete_ = nullptr;
      LoadRewardedAd();
      FullScreenGone();
      break;
    case Kind::ShowFailed:
      log::Debug("Rewarded ad failed to display with error code: {}", AdErrorName(n.error));
      // An advert that never appeared pays nothing, so the waiting callback is dropped before the
      // replacement is requested.
      onRewardedComplete_ = nullptr;
      LoadRewardedAd();
      if (bridge) bridge->LogAdsEvent(AdsEvent::RewardFail, n.ad.placement, ErrorMessage(n.error));
      FullScreenGone();
      break;
    default:
      break;
  }
}

void MaxController::OnRevenue(const AdNotification& n) {
  const AdInfo& ad = n.ad;
  log::Debug("ads: {} impression paid", AdFormatName(ad.format));
  const std::vector<AnalyticsParameter> record = {
      {"ad_platform", units_.adPlatform}, {"ad_source", ad.source},  {"ad_unit_name", ad.adUnitId},
      {"ad_format", std::string(AdFormatName(ad.format))}, {"value", ad.revenue}, {"currency", std::string(kCurrency)},
  };
  if (BridgeController* bridge = Bridge()) {
    bridge->LogEvent("ad_impression", record);
    bridge->LogEvent("ad_impression_mediation", record);
  }
  // Attribution is looked up separately from the bridge, so each record is still sent when the
  // other service is absent.
  if (auto* attribution = world().GetService<AttributionService>()) {
    AdImpressionRecord impression;
    impression.adPlatform = units_.adPlatform;
    impression.mediationPlatform = units_.mediationPlatform;
    impression.adId = ad.adUnitId;
    impression.adType = AttributionAdType(ad.format);
    // The analytics records carry the revenue of this one impression, while eCPM is revenue per
    // thousand: 0.004 earned here is reported as 4.0.
    impression.ecpm = ad.revenue * 1000.0;
    impression.currency = kCurrency;
    impression.rendered = true;
    attribution->TrackAdImpression(impression);
  }
}

// --- Showing -------------------------------------------------------------------------------

bool MaxController::IsInterstitialAvailable() const {
  return !units_.interstitial.empty() && Network().IsReady(units_.interstitial);
}

bool MaxController::IsRewardVideoAvailable() const {
  return !units_.rewarded.empty() && Network().IsReady(units_.rewarded);
}

void MaxController::ShowInterstitial(const std::string& placement, std::function<void()> onCloseEvent) {
  BridgeController* bridge = Bridge();
  // Logged before availability is known, so the event counts requests, including those that end
  // without an advert.
  if (bridge) bridge->LogEvent("inter_attempt");
  // Kept even when nothing can be shown, so that a failure of the load requested below is reported
  // under this placement.
  placementInter_ = placement;
  if (IsInterstitialAvailable()) {
    // The callback and the flag are both in place before Show, so a notification or a pause that
    // arrives during the call already finds them.
    onIntersitialClose_ = std::move(onCloseEvent);
    if (bridge) bridge->resumeFromAds = true;
    Network().Show(units_.interstitial, placement);
    return;
  }
  LoadInterstitial();
  // Every interstitial request ends in its close callback: with nothing to show, at once.
  if (onCloseEvent) onCloseEvent();
}

void MaxController::ShowRewarded(const std::string& placement, std::function<void()> callbackEarn,
                                 std::function<void()> /*callbackFail*/) {
  BridgeController* bridge = Bridge();
  if (bridge) bridge->LogEvent("reward_attempt");
  placementReward_ = placement;
  if (!IsRewardVideoAvailable()) {
    // Without an advert the flag must not stay up, or the next return to the game would be taken
    // for a return from an advert.
    if (bridge) bridge->resumeFromAds = false;
    log::Debug("Ad Reward not ready");
    LoadRewardedAd();
    return;
  }
  onRewardedComplete_ = std::move(callbackEarn);
  if (bridge) bridge->resumeFromAds = true;
  Network().Show(units_.rewarded, placement);
}

void MaxController::ShowBanner() {
  const BridgeController* bridge = Bridge();
  if (bridge == nullptr || units_.banner.empty() || bridge->IsBannerShowing) return;
  if (!bridge->CanShowAds() || !isBannerAdsReady_ || !bridge->canShowBanner) return;
  Network().ShowBanner(units_.banner);
  // The bridge is fetched again because the local pointer is to const and cannot set the flag.
  // Once set, the flag makes further calls return early until HideBanner clears it.
  Bridge()->IsBannerShowing = true;
}

void MaxController::HideBanner() {
  if (!units_.banner.empty()) Network().HideBanner(units_.banner);
  if (BridgeController* bridge = Bridge()) bridge->IsBannerShowing = false;
}

bool MaxController::ServicesUpAndOnline() const {
  const BridgeController* bridge = Bridge();
  const Connectivity* connectivity = world().GetService<Connectivity>();
  // The null test comes first because && stops at the first false, so the bridge is not
  // dereferenced when it is absent. The same order guards connectivity.
  return bridge != nullptr && world().GetService<RemoteConfigSource>() != nullptr && bridge->isCheckFirebase &&
         bridge->CanShowAOA() && connectivity != nullptr && connectivity->IsOnline();
}

void MaxController::ShowAppOpenAd(const std::string& /*placement*/) {
  // If the advert is not ready the call ends quietly and requests no load; loading is left to
  // InitialiseFormats, the retries and the reload after each close.
  if (units_.appOpen.empty() || !ServicesUpAndOnline() || !Network().IsReady(units_.appOpen)) return;
  log::Debug("Show AOA");
  Network().Show(units_.appOpen, "");
  if (BridgeController* bridge = Bridge()) bridge->resumeFromAds = true;
}

void MaxController::OnApplicationPause(bool paused) {
  if (paused) return;
  const BridgeController* bridge = Bridge();
  // resumeFromAds covers a full-screen advert that is still up; the time check further down covers
  // one that has just gone. Both are needed, because closing the advert clears the flag.
  if (bridge == nullptr || !bridge->CanShowAOA() || bridge->resumeFromAds || !initialized_ ||
      !bridge->isLoadGameSuccess) {
    return;
  }
  // A full-screen advert that has just closed brought the game back: no second advert on top.
  if (world().time().unscaledTime - lastFullScreenGoneAt_ < kResumeGraceSeconds) return;
  ShowAppOpenAd(kResumePlacement);
}

}  // namespace bf
