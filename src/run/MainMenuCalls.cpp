#include "run/MainMenuCalls.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf {

namespace {

// No main menu in this world (a bare test scene): coins are not credited and
// nothing is shown; adverts never pay.
class NoMainMenu final : public MainMenuCalls {
 public:
  void SetCoin(int coin, float) override { log::Warn("coins: no main menu, {} coins not credited", -coin); }
  void ShowPnlCoin(int) override {}
  void StartAnimCoin(const Vec3&, bool, const Vec3&) override {}
  void RewardAds(std::function<void()>, std::function<void()>) override {}
  void ClickButton() override {}
  void CheckingDayPlaying() override {}
  void ShowPnlMainMenuIfHaveDaily(bool) override {}
};

// Kept by the world under its own type, so a main menu that comes later is found first.
struct StandInMainMenu {
  NoMainMenu calls;
};

}  // namespace

MainMenuCalls& MainMenuOf(World& world) {
  if (MainMenuCalls* menu = world.GetService<MainMenuCalls>()) return *menu;
  if (StandInMainMenu* standIn = world.GetService<StandInMainMenu>()) return standIn->calls;
  log::Error("live: no main menu in this world; coins, adverts and the menu's panels are not reached");
  return world.SetService(std::make_unique<StandInMainMenu>())->calls;
}

}  // namespace bf
