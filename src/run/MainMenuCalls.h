#pragma once
// What the live features (missions, daily reward) ask of the main menu: the
// coin balance through its one writer, the coin pop-up and flying coins, the
// rewarded-advert wrapper, the click, the day played, and hiding the main
// menu while the daily reward panel is up. Declared here, below both the live
// features and the menus, so that neither includes the other: the main menu
// offers it as a service of its world (World::ProvideService<MainMenuCalls>).
//
// In a world without a main menu, MainMenuOf hands out a stand-in that says
// so once and drops every call: no coin is credited, no advert pays.
#include <functional>

#include "platform/core/Math.h"

namespace bf {

class World;

class MainMenuCalls {
 public:
  virtual ~MainMenuCalls() = default;
  // Subtracts `coin` from the balance (a negative coin adds), kept in [0, 9999999];
  // the coin labels follow after `delay` seconds.
  virtual void SetCoin(int coin, float delay) = 0;
  // The coin pop-up "+amount", with coins flying to the balance.
  virtual void ShowPnlCoin(int amount) = 0;
  // Flying coins from a world position to the balance; with `havezone` they
  // start spread over a box of size `zone` around it.
  virtual void StartAnimCoin(const Vec3& from, bool havezone, const Vec3& zone) = 0;
  // onRewarded runs only once the reward is earned; onClosed when the advert closes.
  virtual void RewardAds(std::function<void()> onRewarded, std::function<void()> onClosed = {}) = 0;
  virtual void ClickButton() = 0;
  // Reports the first play of a new day, once per launch.
  virtual void CheckingDayPlaying() = 0;
  // True hides the main menu (the daily reward panel is up); false shows it.
  virtual void ShowPnlMainMenuIfHaveDaily(bool havedailybonus) = 0;
};

// The world's main menu, else the stand-in described above.
MainMenuCalls& MainMenuOf(World& world);

}  // namespace bf
