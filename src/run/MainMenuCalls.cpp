#include "run/MainMenuCalls.h"

#include <memory>

#include "platform/core/World.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"

namespace bf {

namespace {

class RunLinkAsMainMenu final : public MainMenuCalls {
 public:
  explicit RunLinkAsMainMenu(World& world) : world_(world) {}

  void SetCoin(int coin, float delay) override { Link().SetCoin(coin, delay); }
  void ShowPnlCoin(int amount) override { Link().showPnlCoin(amount); }
  void StartAnimCoin(const Vec3& from) override { Link().SpawnEffectCoin(from); }
  void RewardAds(std::function<void()> onRewarded) override { Link().RewardAds(std::move(onRewarded)); }
  void ClickButton() override { Link().ClickButton(); }
  void CheckingDayPlaying() override { Link().CheckingDayPlaying(); }
  // No main menu to hide or show.
  void ShowPnlMainMenuIfHaveDaily(bool) override {}

 private:
  MenuLink& Link() {
    if (GamePlayCTL* run = world_.GetService<GamePlayCTL>()) return run->menu();
    return own_;
  }

  World& world_;
  BasicMenuLink own_;
};

// Kept by the world under its own type, so a main menu that comes later is found first.
struct StandInMainMenu {
  explicit StandInMainMenu(World& world) : calls(world) {}
  RunLinkAsMainMenu calls;
};

}  // namespace

MainMenuCalls& MainMenuOf(World& world) {
  if (MainMenuCalls* menu = world.GetService<MainMenuCalls>()) return *menu;
  if (StandInMainMenu* standIn = world.GetService<StandInMainMenu>()) return standIn->calls;
  return world.SetService(std::make_unique<StandInMainMenu>(world))->calls;
}

}  // namespace bf
