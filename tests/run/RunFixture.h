#pragma once
// The real game scene in a headless world with a fresh save, driven the way
// the run screen's buttons drive it.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameScene.h"
#include "hazards/Map.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/ForceBar.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/RunContent.h"
#include "run/RunTally.h"
#include "run/RunWidgets.h"
#include "vehicle/Vehicle.h"

namespace bf::test {

// Records what the run asks of the screens above it.
class RecordingMenu final : public MenuLink {
 public:
  void InterAds(const std::string& placement, std::function<void()> onClosed) override {
    interstitials.push_back(placement);
    if (onClosed) onClosed();
  }
  void RewardAds(std::function<void()> onRewarded) override {
    ++rewardRequests;
    if (rewardGranted && onRewarded) onRewarded();
  }
  void SetIsAdShow(bool) override {}
  void SetCoin(int coin, float) override { credited -= coin; }
  void showPnlCoin(int) override {}
  void SpawnEffectCoin(const Vec3&) override {}
  void ClickButton() override { ++clicks; }
  void CheckingDayPlaying() override {}
  void ActivePnlRate(bool active) override { rateShown = active; }
  void SetLabelCoinsActive(bool) override {}
  void BackToMenu() override {}
  void PlayTween(const std::string&) override {}
  void CheckShowNextBuyVehicle() override {}
  void CheckShowNextBuyStick() override {}
  void CheckShowNextBuyProp() override {}
  void SetSuggestMap() override { ++suggestions; }
  void StartFillRun() override { ++banners; }
  void NewRun() override { ++newRuns; }
  void AddRunToMission(const RunResult& run) override { handedOver.push_back(run); }
  bool CanRewardNoel() override { return false; }

  std::vector<std::string> interstitials;
  int rewardRequests = 0;
  bool rewardGranted = false;
  int credited = 0;
  int clicks = 0;
  bool rateShown = false;
  int suggestions = 0;
  // What the run asked of the missions.
  int banners = 0;
  int newRuns = 0;
  std::vector<RunResult> handedOver;
};

class RunFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RunFixture() : world_(WorldOptions{7u, {}}) {
    world_.SetService(SettingsStore::InMemory());
    LoadGameScene(world_);
    world_.Tick(kFrame);
    run_ = world_.GetService<GamePlayCTL>();
    profile_ = world_.GetService<Func>();
    world_.ProvideService<MenuLink>(&menu_);  // in place of the scene's screens
  }
  ~RunFixture() override { world_.WithdrawService<MenuLink>(&menu_); }

  void SetUp() override {
    ASSERT_NE(run_, nullptr) << "the game scene has no run controller";
    ASSERT_NE(profile_, nullptr);
  }

  // The map screen's play button: the run screen, a fresh stick man and the map copy.
  void OpenMap(int id) {
    ASSERT_TRUE(StartRun(world_, id));
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Press and release the force button after `holdFrames` frames of charging.
  void Launch(int holdFrames = 0) {
    run_->ClickForce();
    Frames(holdFrames);
    run_->UnClick();
  }
  // Stops the stick man telling the run about rest and movement, so a test
  // decides when the run ends.
  void SilenceStickMan() {
    if (StickMan* man = run_->CurrentStickMan()) man->SetEnabled(false);
  }
  // Takes the stick man away before the launch, so the run's points are
  // exactly those a test adds.
  void RemoveStickMan() {
    if (StickMan* man = run_->CurrentStickMan()) world_.Destroy(&man->gameObject());
    Frames(1);
  }
  bool Shown(const Ref<GameObject>& widget) const { return widget && widget->activeSelf(); }
  const RunWidgets& widgets() const { return run_->widgets; }
  // Plays frames until the tally is over, at most `limit` seconds.
  bool PlayToTheEnd(float limit = 60.0f) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      world_.Tick(kFrame);
      if (run_->IsComplete() && !run_->IsTallyCounting()) return true;
    }
    return false;
  }

  World world_;
  RecordingMenu menu_;
  GamePlayCTL* run_ = nullptr;
  Func* profile_ = nullptr;
};

}  // namespace bf::test
