#pragma once
// A main menu for tests of the features above the run: it keeps the coins
// credited through it, says whether a rewarded advert pays, and records the
// rest. Offer it with world.ProvideService<MainMenuCalls>(&menu).
#include <functional>
#include <vector>

#include "run/MainMenuCalls.h"

namespace bf::test {

class FakeMainMenu final : public MainMenuCalls {
 public:
  void SetCoin(int coin, float delay) override {
    credits.push_back(-coin);
    delays.push_back(delay);
  }
  void ShowPnlCoin(int amount) override { popUps.push_back(amount); }
  void StartAnimCoin(const Vec3&, bool, const Vec3&) override { ++coinFlights; }
  void RewardAds(std::function<void()> onRewarded, std::function<void()> = {}) override {
    ++rewardRequests;
    if (rewardGranted && onRewarded) onRewarded();
  }
  void ClickButton() override { ++clicks; }
  void CheckingDayPlaying() override { ++dayChecks; }
  void ShowPnlMainMenuIfHaveDaily(bool havedailybonus) override { mainMenuShown = !havedailybonus; }

  int Credited() const {
    int sum = 0;
    for (int c : credits) sum += c;
    return sum;
  }

  bool rewardGranted = true;
  std::vector<int> credits;  // coins added, one entry per call
  std::vector<float> delays;
  std::vector<int> popUps;
  int coinFlights = 0;
  int rewardRequests = 0;
  int clicks = 0;
  int dayChecks = 0;
  bool mainMenuShown = true;
};

}  // namespace bf::test
