/*
 * Hands the run whatever screens exist above it: each use of a MenuLinkHandle asks the owner's
 * world for the MenuLink service. Where there is none, the handle gives out its own do-nothing
 * link, so callers can use the result without a null check.
 */
#include "run/MenuLink.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf {

namespace {

// Nothing above the run: every request is dropped.
class NoScreens final : public MenuLink {
 public:
  // The callback goes uncalled too, so work placed in one, such as hiding the panel in
  // UnActivePnlProp, doesn't happen here.
  void InterAds(const std::string&, std::function<void()>) override {}
  void RewardAds(std::function<void()>) override {}
  void SetIsAdShow(bool) override {}
  void SetCoin(int, float) override {}
  void showPnlCoin(int) override {}
  void SpawnEffectCoin(const Vec3&) override {}
  void ClickButton() override {}
  void CheckingDayPlaying() override {}
  void ActivePnlRate(bool) override {}
  void SetLabelCoinsActive(bool) override {}
  void BackToMenu() override {}
  void PlayTween(const std::string&) override {}
  void CheckShowNextBuyVehicle() override {}
  void CheckShowNextBuyStick() override {}
  void CheckShowNextBuyProp() override {}
  void SetSuggestMap() override {}
  void StartFillRun() override {}
  void NewRun() override {}
  void AddRunToMission(const RunResult&) override {}
  bool CanRewardNoel() override { return false; }
};

}  // namespace

MenuLink* MenuLinkHandle::operator->() const {
  if (MenuLink* link = owner_.world().GetService<MenuLink>()) return link;
  // Logged once per handle, since none_ is kept; a service offered later still wins because the
  // lookup comes first.
  if (!none_) {
    log::Error("run: no screens above the run in this world; their calls are dropped");
    none_ = std::make_unique<NoScreens>();
  }
  return none_.get();
}

}  // namespace bf
