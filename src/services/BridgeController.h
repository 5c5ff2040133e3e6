#pragma once
// The one door from game code to everything outside the game: interstitial,
// rewarded, banner and app-open adverts with the rules that pace them,
// analytics events and user properties, store and maker links, and a hidden
// test mode. It lives on the boot scene's service object with its analytics
// wrapper and its ad adapter, leaves the scene tree so the change to the game
// scene keeps it, and is found as its world's BridgeController service (and
// as the clock's ClockBridge); a second copy destroys its own object.
//
// Start sequence (first frame): counts the launch, makes the connectivity
// checker, waits for the remote configuration and the analytics start-up,
// marks the first launch, waits for the clock, then clears the test flag at
// the first touch unless exactly three fingers lie in the upper half of the
// screen. Each wait for another service gives up after serviceWaitSeconds
// (real time) with a log line; a world with no remote configuration by then
// and a build without a connectivity checker are given up at once: the game
// goes on with the settings already stored.
//
// Without an ad adapter (the simulator, tests) no advert is ever ready: an
// interstitial request closes at once and a rewarded request runs no callback.
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Component.h"
#include "services/AdsEvent.h"
#include "time/ClockBridge.h"

namespace bf {

class AnalyticsManager;
class MaxController;
class SettingsStore;

class BridgeController : public Component, public ClockBridge {
 public:
  // Interstitial placements the bridge itself uses.
  static constexpr const char* kIdlePlacement = "ingame_ads";
  static constexpr int kBannerHeightPixels = 150;

  struct Settings {
    Ref<AnalyticsManager> analytics;  // none: one is added on the bridge's object
    Ref<MaxController> Max;           // none: no adverts
    float serviceWaitSeconds = 10.0f;
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- Adverts -------------------------------------------------------------------
  // Pacing check, then an interstitial through the adapter; onClosed runs when
  // it closes, or at once when none may or can be shown.
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed = {},
                                bool skipCheckCappingTime = false);
  // Straight to the adapter: onRewarded runs once the reward is earned; with
  // no rewarded advert ready, nothing is shown and neither callback runs.
  virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                            std::function<void()> onFailed = {});
  virtual bool IsRewardReady() const;
  // An interstitial is loaded and the pacing allows one.
  bool IsInterReady() const;
  bool CheckStatusShowInter() const;
  bool CheckTimeShowInter() const;
  void ShowBanner();
  void HideBanner();
  bool IsShowingBanner() const { return IsBannerShowing; }
  int GetBannerHeightInPixels() const { return kBannerHeightPixels; }
  void LoadNative(int id);
  void ShowNative();
  void HideNative();
  // The idle in-game interstitial: asked of the adapter without pacing.
  void ShowInterIdle();

  // Settings the remote configuration drives.
  bool CanShowAds() const;
  bool OpenAdsOnAwake() const;
  float TimeShowAds() const;
  bool CanShowAdsIngame() const;
  float TimeShowAdsIngame() const;
  bool CanShowAOA() const;
  int CountShowAOA() const;
  bool IsShowAdsPlay() const;
  bool IsRewardRateGame() const;

  // The ad adapter; none until the scene gives one.
  MaxController* Max() const;

  // --- Analytics -------------------------------------------------------------------
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, std::vector<AnalyticsParameter> parameters);
  void LogAdsEvent(AdsEvent eventType, const std::string& placement, const std::string& errorMsg);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetPropertyRetendDay(const std::string& value) override;
  void SetPropertyDayPlayed(const std::string& value);
  void SetPropertyLevel(const std::string& value);
  void SetPropertyAppVersion();
  void SetPropertyCoinSpend(const std::string& value);
  void SetPropertyCoinEarn(const std::string& value);
  // "start_level", then level_start_NNN the first time and level_retry_NNN after.
  void LogLevelStartWithParameter(int level);
  // "start_map", then map_start_NNNN or map_retry_NNNN.
  void LogLevelStartWithParameterGame2(int level);
  // "win_level", then level_complete_NNN the first time only.
  void LogLevelCompleteWithParameter(int level);
  void LogLevelFailWithParameter(int level);
  void LogSpendCurrency(const std::string& typeCurrency, int amountSpend, const std::string& itemName);
  void LogEarnCurrency(const std::string& typeCurrency, int amountEarn, const std::string& source);
  // Every record sent in this world, oldest first, in AnalyticsRecord::Summary form.
  std::vector<std::string> SentEvents() const;

  // --- Links, review and the rest ------------------------------------------------------
  void RateGame(const std::function<void()>& onRateRewarded = {});
  void ShareGame(const std::function<void()>& onShareRewarded = {});
  void Moregames();
  void ShowYoutube();
  void ShowFacebook(const std::function<void()>& callback = {});
  void ShowInstagram(const std::function<void()>& callback = {});
  void ShowTwitter(const std::function<void()>& callback = {});
  void ShowWebsite();
  void ShowLeaderBoard();
  void PublishHighScore(int score);
  void InstallGame();
  // Whether a package of that id can be started here (never on the desktop).
  bool CheckAppInstallation(const std::string& bundleId) const;
  bool HasInternet() const;
  bool isDeviceTest() const { return _isDeviceTest; }
  // Flips test mode; on shows the frame-rate overlay, off hides it.
  void ChangeTestMode();
  // Reads the remote advert settings (keys prefixed with `platform`) into the settings store.
  void GetData(const std::string& platform);

  // ClockBridge.
  bool IsServicesReady() const override;
  bool IsDeviceTest() const override { return _isDeviceTest; }

  // The start-up gave up on the connectivity checker / the remote
  // configuration (not in this build, or not up in time).
  bool connectivityUnavailable() const { return connectivityUnavailable_; }
  bool remoteConfigUnavailable() const { return remoteConfigUnavailable_; }
  int amountOpen() const { return amountOpen_; }
  bool startShow() const { return startShow_; }
  double lastTimeShowAd() const { return lastTimeShowAd_; }
  // The ad adapter renews the pacing when an interstitial closes.
  void SetLastTimeShowAd(double gameTime) { lastTimeShowAd_ = gameTime; }

  // Flags other parts set and read.
  bool _isDeviceTest = true;      // cleared at the first touch after the start sequence
  bool isCheckFirebase = false;   // the analytics and remote-config services are ready
  bool IsBannerShowing = false;   // kept by the ad adapter
  bool canShowBanner = false;     // game code wants the banner
  bool resumeFromAds = false;     // a full-screen advert is up
  bool isLoadGameSuccess = false; // the main menu has started
  bool isCheckConsent = false;    // the ad network's consent check is settled

 private:
  Routine StartSequence();
  void MakeConnectivityChecker();
  // Waits until `ready` holds or the service wait, counted from now, runs out.
  detail::WaitAwaiter UntilReadyOrTimeUp(std::function<bool()> ready) const;
  void CountTestTouches();
  void UpdateIdleAd();
  AnalyticsManager& Analytics();
  SettingsStore& Store() const;
  double GameClock() const;

  int amountOpen_ = 0;
  double lastTimeShowAd_ = 0.0;
  double lastTimeShowAdIngame_ = 0.0;
  bool adsingame_ = false;
  bool startShow_ = false;
  bool connectivityUnavailable_ = false;
  bool remoteConfigUnavailable_ = false;
};

}  // namespace bf
