#pragma once
// What the run controller asks of the main menu, the catalogue screens, the
// missions and the other screens built above it. Those screens implement this
// and offer it as a service of their world (World::ProvideService<MenuLink>).
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "run/RunResult.h"

namespace bf {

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

  // Missions: the banner as a run is set up or replayed; a fresh run on the
  // map (every reset), so no partial at-once progress carries into it; the
  // finished run, whose results go into the mission's progress.
  virtual void StartFillRun() = 0;
  virtual void NewRun() = 0;
  virtual void AddRunToMission(const RunResult& run) = 0;

  // Seasonal event: its music replaces the ordinary tracks while its reward is available.
  virtual bool CanRewardNoel() = 0;
};

// The run's way to the screens above it: the world's MenuLink service,
// looked up on every use so screens that come and go are followed. A world
// without screens (a bare test scene) gets a link that does nothing, and one
// error line says so.
class MenuLinkHandle {
 public:
  explicit MenuLinkHandle(const Component& owner) : owner_(owner) {}
  MenuLink* operator->() const;
  MenuLink& operator*() const { return *operator->(); }

 private:
  const Component& owner_;
  mutable std::unique_ptr<MenuLink> none_;  // made when first needed
};

}  // namespace bf
