#pragma once
// The screens' side of what the run asks of them (MenuLink): the main menu
// for adverts, coins, clicks, tweens and the rating prompt, the catalogue
// screens for the buy panels and the map suggestion. Offered as a service of
// its world while it lives.
#include "platform/core/Component.h"
#include "run/MenuLink.h"

namespace bf {

class RunMenuLink : public Component, public MenuLink {
 public:
  void Awake() override;
  void OnDestroy() override;

  void InterAds(const std::string& placement, std::function<void()> onClosed) override;
  void RewardAds(std::function<void()> onRewarded) override;
  void SetIsAdShow(bool shown) override;
  void SetCoin(int coin, float delay) override;
  void showPnlCoin(int coin) override;
  void SpawnEffectCoin(const Vec3& from) override;
  void ClickButton() override;
  void CheckingDayPlaying() override;
  void ActivePnlRate(bool active) override;
  void SetLabelCoinsActive(bool active) override;
  void BackToMenu() override;
  void PlayTween(const std::string& listName) override;
  void CheckShowNextBuyVehicle() override;
  void CheckShowNextBuyStick() override;
  void CheckShowNextBuyProp() override;
  void SetSuggestMap() override;
  // Passed on to the world's missions (RunMissions); none, no banner.
  void StartFillRun() override;
  void NewRun() override;
  void AddRunToMission(const RunResult& run) override;
  bool CanRewardNoel() override;
};

}  // namespace bf
