#pragma once
// The ad adapter: fits the advert network (platform/ads, simulated in this
// build) to the game. It initialises the network, starts the boot loader once
// the network is ready and consent is settled (a refusal still loads the
// game, with adverts that are not personalised), hands the consent outcome to
// TrackingConsent (analytics and attribution), keeps one app-open, banner,
// interstitial and rewarded advert loaded, retries a failed load after
// 2^min(6, n) seconds of real time, shows adverts for the bridge, runs the
// callers' callbacks, and reports advert events and revenue.
//
// It sits on the bridge's object, which references it as `Max`. The SDK key
// and the ad unit ids come from the "ads" section of the service settings
// (an empty unit id turns its format off) and are never logged.
//
// A return to the foreground shows an app-open advert unless a full-screen
// advert is up or closed less than kResumeGraceSeconds ago.
#include <functional>
#include <string>

#include "platform/ads/AdNotification.h"
#include "platform/core/Component.h"

namespace bf {

class AdNetwork;
class BridgeController;

class MaxController : public Component {
 public:
  static constexpr float kResumeGraceSeconds = 2.0f;
  static constexpr int kMaxBackOffPower = 6;

  // Settings of the "ads" section of assets/Settings/services.json.
  struct Units {
    std::string sdkKey;
    std::string appOpen;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string adPlatform;         // the revenue records' "ad_platform"
    std::string mediationPlatform;  // the attribution records' mediation platform
  };

  // Seconds before the retry of the n-th consecutive failed load: 2, 4, ... 64, 64.
  static float RetryDelaySeconds(int failures);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Shows a loaded interstitial and runs onCloseEvent when it closes; with
  // none loaded, starts a load and runs onCloseEvent at once.
  void ShowInterstitial(const std::string& placement, std::function<void()> onCloseEvent);
  // Shows a loaded rewarded advert; callbackEarn runs when the reward is
  // earned. With none loaded, starts a load and runs nothing. callbackFail is
  // never run: a failed or unfinished advert simply pays nothing.
  void ShowRewarded(const std::string& placement, std::function<void()> callbackEarn,
                    std::function<void()> callbackFail);
  void ShowBanner();
  void HideBanner();
  // Shows the loaded app-open advert when the services are up, "CanShowAOA"
  // is on and the device is online.
  void ShowAppOpenAd(const std::string& placement);
  bool IsInterstitialAvailable() const;
  bool IsRewardVideoAvailable() const;
  void LoadAOA();
  void LoadInterstitial();
  void LoadRewardedAd();

  bool initialized() const { return initialized_; }
  bool isBannerAdsReady() const { return isBannerAdsReady_; }
  // The latest app-open load has answered (loaded or failed).
  bool isDoneRequest() const { return isDoneRequest_; }
  int retryAttemptAOA() const { return retryAttemptAOA_; }
  int retryAttemptInter() const { return retryAttemptInter_; }
  int retryAttemptReward() const { return retryAttemptReward_; }
  const Units& units() const { return units_; }

 private:
  AdNetwork& Network() const;
  BridgeController* Bridge() const;
  void OnNotification(const AdNotification& notification);
  void OnInitialised(const NetworkConfiguration& configuration);
  void OnConsent(bool granted);
  // Personalised adverts, analytics and attribution follow the player's answer.
  void SettleConsent(bool granted);
  void StartBootLoader();
  void InitialiseFormats();
  void OnAppOpen(const AdNotification& n);
  void OnBanner(const AdNotification& n);
  void OnInterstitial(const AdNotification& n);
  void OnRewarded(const AdNotification& n);
  void OnRevenue(const AdNotification& n);
  void RetryLoad(int& failures, void (MaxController::*load)());
  Routine RetryAfter(float seconds, void (MaxController::*load)());
  Routine InterstitialClosed();
  void FullScreenGone();
  bool ServicesUpAndOnline() const;

  Units units_;
  int subscription_ = 0;
  bool initialized_ = false;
  bool bootStarted_ = false;
  bool isBannerAdsReady_ = false;
  bool isDoneRequest_ = false;
  int retryAttemptAOA_ = 0;
  int retryAttemptInter_ = 0;
  int retryAttemptReward_ = 0;
  std::string placementInter_;
  std::string placementReward_;
  std::function<void()> onIntersitialClose_;
  std::function<void()> onRewardedComplete_;
  double lastFullScreenGoneAt_ = -1.0e9;  // real time
};

}  // namespace bf
