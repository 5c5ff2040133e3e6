#pragma once
// The one door from game code to adverts and analytics. No advert network is
// wired in yet, so no advert is ever ready: an interstitial request closes at
// once and a rewarded request rewards nothing, which is exactly how the game
// behaves on a device without a loaded advert. Analytics events go to the log.
// It is found as its world's BridgeController service; a second copy in the
// same world gives way to the first.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bf {

class BridgeController : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Runs onClosed when the interstitial closes; at once when none is shown.
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed = {},
                                bool skipCheckCappingTime = false);
  // onRewarded runs only once a reward is earned; with no advert ready, neither callback runs.
  virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                            std::function<void()> onFailed = {});
  bool IsRewardReady() const { return false; }
  bool IsInterReady() const { return false; }

  void LoadNative(int id);
  void ShowNative();
  void HideNative();

  // Settings the remote configuration drives: an interstitial before a map
  // starts ("ShowAdsPlay"), and coins for rating the game ("IsRewardRateGame").
  bool IsShowAdsPlay() const;
  bool IsRewardRateGame() const;

  // The rating and share buttons: the callback runs at once, then the store
  // page would open (no store is wired in on the desktop).
  void RateGame(const std::function<void()>& onRateRewarded = {});
  void ShareGame(const std::function<void()>& onShareRewarded = {});

  void SetUserProperty(const std::string& name, const std::string& value);
  void SetPropertyDayPlayed(const std::string& days) { SetUserProperty("days_playing", days); }
  void SetPropertyLevel(const std::string& level) { SetUserProperty("level_reach", level); }

  void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters = {});
  void LogLevelStartWithParameter(int level);
  void LogLevelCompleteWithParameter(int level);
  void LogEarnCurrency(const std::string& typeCurrency, int amountEarn, const std::string& source);
  void LogSpendCurrency(const std::string& typeCurrency, int amountSpend, const std::string& itemName);

  // Every event sent in this launch, oldest first (the simulator and tests read it).
  const std::vector<std::string>& SentEvents() const { return sentEvents_; }

  // The main menu has started (it sets this on its first frame).
  bool isLoadGameSuccess = false;
  // A full-screen advert is up: the next return to the foreground comes from it.
  bool resumeFromAds = false;

 private:
  std::vector<std::string> sentEvents_;
};

}  // namespace bf
