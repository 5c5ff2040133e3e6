#pragma once
// What the run controller asks of the main menu, the catalogue screens, the
// missions and the other screens built above it. Those screens implement this
// and hand themselves to the run controller; until they exist, BasicMenuLink
// does the least a run needs (adverts through the services bridge, the coin
// balance, nothing else) and pretends nothing.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace bf {

class AudioSource;
class Component;

class MenuLink {
 public:
  virtual ~MenuLink() = default;

  // Adverts: every request of the run goes through these two wrappers.
  virtual void InterAds(const std::string& placement, std::function<void()> onClosed) = 0;
  virtual void RewardAds(std::function<void()> onRewarded) = 0;
  virtual void SetIsAdShow(bool shown) = 0;

  // Subtracts `coin` from the balance (a negative coin adds), kept in [0, 9999999];
  // the coin label follows after `delay` seconds.
  virtual void SetCoin(int coin, float delay) = 0;
  virtual void showPnlCoin(int coin) = 0;
  virtual void SpawnEffectCoin(const Vec3& from) = 0;

  virtual void ClickButton() = 0;
  virtual void CheckingDayPlaying() = 0;
  virtual void ActivePnlRate(bool active) = 0;
  virtual void SetLabelCoinsActive(bool active) = 0;
  virtual void BackToMenu() = 0;
  // Plays one of the menu's named tween lists ("AllTweenEndGamePlay", ...).
  virtual void PlayTween(const std::string& listName) = 0;

  // Catalogue screens.
  virtual void CheckShowNextBuyVehicle() = 0;
  virtual void CheckShowNextBuyStick() = 0;
  virtual void CheckShowNextBuyProp() = 0;
  virtual void SetSuggestMap() = 0;

  // Missions: the start-of-run banner, and the end-of-run hand-over.
  virtual void StartFillRun() = 0;
  virtual void AddRunToMission() = 0;

  // Seasonal event: its music replaces the ordinary tracks while its reward is available.
  virtual bool CanRewardNoel() = 0;
};

class BasicMenuLink final : public MenuLink {
 public:
  // The bridge and the profile are those of `host`'s world.
  explicit BasicMenuLink(const Component& host) : host_(host) {}

  void InterAds(const std::string& placement, std::function<void()> onClosed) override;
  void RewardAds(std::function<void()> onRewarded) override;
  void SetIsAdShow(bool shown) override { isAdShow_ = shown; }
  void SetCoin(int coin, float delay) override;
  void showPnlCoin(int /*coin*/) override {}
  void SpawnEffectCoin(const Vec3& /*from*/) override {}
  // The click of every button; silent while the sound setting is off.
  void ClickButton() override;
  void SetClickSound(AudioSource* source);
  void CheckingDayPlaying() override {}
  void ActivePnlRate(bool active) override { rateShown_ = active; }
  void SetLabelCoinsActive(bool /*active*/) override {}
  void BackToMenu() override {}
  void PlayTween(const std::string& /*listName*/) override {}
  void CheckShowNextBuyVehicle() override {}
  void CheckShowNextBuyStick() override {}
  void CheckShowNextBuyProp() override {}
  void SetSuggestMap() override { ++suggestions_; }
  void StartFillRun() override {}
  void AddRunToMission() override {}
  bool CanRewardNoel() override { return false; }

  bool rateShown() const { return rateShown_; }
  int suggestions() const { return suggestions_; }

 private:
  const Component& host_;
  Ref<AudioSource> clickSound_;
  bool isAdShow_ = false;
  bool rateShown_ = false;
  int suggestions_ = 0;
};

}  // namespace bf
