/*
 * Passes the run's requests on to the main menu, the catalogue or the RunMissions service of its
 * world. It offers itself as MenuLink from Awake until OnDestroy. Targets are looked up anew on
 * each call and not kept, so screens may come and go between calls. A request whose target is
 * absent has no effect beyond what InterAds and SetCoin do in that case.
 */
#include "menus/RunMenuLink.h"

#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "run/RunMissions.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<RunMenuLink>("RunMenuLink").Register();
}  // namespace

void RunMenuLink::Awake() { world().ProvideService<MenuLink>(this); }

// The service was given this very object, so it has to be withdrawn before the object is gone.
void RunMenuLink::OnDestroy() { world().WithdrawService<MenuLink>(this); }

// The caller may be waiting for onClosed to go on, so it is either handed to the main menu or
// called here at once.
void RunMenuLink::InterAds(const std::string& placement, std::function<void()> onClosed) {
  if (MainMenuCTL* menu = MainMenu(world())) {
    menu->InterAds(placement, std::move(onClosed));
  } else if (onClosed) {
    onClosed();  // nothing to show the advert over: it counts as closed
  }
}

// Unlike InterAds, a missing main menu drops the callback: with no advert watched, no reward is
// given.
void RunMenuLink::RewardAds(std::function<void()> onRewarded) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->RewardAds(std::move(onRewarded));
}

void RunMenuLink::SetIsAdShow(bool shown) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->IsAdShow = shown;
}

// The amount is a cost: a positive coin is spent and a negative one credited. That is why the
// warning flips the sign: for coin = -50 it reports 50 coins not credited.
void RunMenuLink::SetCoin(int coin, float delay) {
  if (MainMenuCTL* menu = MainMenu(world())) {
    menu->SetCoin(coin, delay);
  } else {
    log::Warn("coins: no main menu, {} coins not credited", -coin);
  }
}

void RunMenuLink::showPnlCoin(int coin) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->ShowPnlCoin(coin);
}

void RunMenuLink::SpawnEffectCoin(const Vec3& from) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->SpawnEffectCoin(from, false, Vec3(0.0f));
}

void RunMenuLink::ClickButton() {
  if (MainMenuCTL* menu = MainMenu(world())) menu->ClickButton();
}

void RunMenuLink::CheckingDayPlaying() {
  if (MainMenuCTL* menu = MainMenu(world())) menu->CheckingDayPlaying();
}

void RunMenuLink::ActivePnlRate(bool active) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->ActivePnlRate(active);
}

void RunMenuLink::SetLabelCoinsActive(bool active) {
  if (MainMenuCTL* menu = MainMenu(world())) menu->SetLabelCoinsActive(active);
}

void RunMenuLink::BackToMenu() {
  if (MainMenuCTL* menu = MainMenu(world())) menu->BackToMenu();
}

// Translates the run's tween list names into main menu calls; the shops go by number: 1 vehicles,
// 2 stick men, 3 props. Names must match exactly. An unknown name is logged only when there is a
// main menu, as the check for it comes first.
void RunMenuLink::PlayTween(const std::string& listName) {
  MainMenuCTL* menu = MainMenu(world());
  if (!menu) return;
  if (listName == "AllTweenEndGamePlay") {
    menu->PlayTweenEndGame();
  } else if (listName == "AllTweenVehicleShop") {
    menu->PlayTweenShop(1);
  } else if (listName == "AllTweenStickShop") {
    menu->PlayTweenShop(2);
  } else if (listName == "AllTweenPropShop") {
    menu->PlayTweenShop(3);
  } else {
    log::Warn("menus: no tween list named '{}'", listName);
  }
}

void RunMenuLink::CheckShowNextBuyVehicle() {
  if (LevelCTL* catalogue = Catalogue(world())) catalogue->CheckShowNextBuyVehicle();
}

void RunMenuLink::CheckShowNextBuyStick() {
  if (LevelCTL* catalogue = Catalogue(world())) catalogue->CheckShowNextBuyStick();
}

void RunMenuLink::CheckShowNextBuyProp() {
  if (LevelCTL* catalogue = Catalogue(world())) catalogue->CheckShowNextBuyProp();
}

void RunMenuLink::SetSuggestMap() {
  if (LevelCTL* catalogue = Catalogue(world())) catalogue->SetSuggestMap();
}

// The three mission calls go to a service of the world, not to a screen, so they work without a
// main menu.
void RunMenuLink::StartFillRun() {
  if (RunMissions* missions = world().GetService<RunMissions>()) missions->StartFillRun();
}

void RunMenuLink::NewRun() {
  if (RunMissions* missions = world().GetService<RunMissions>()) missions->NewRun();
}

void RunMenuLink::AddRunToMission(const RunResult& run) {
  if (RunMissions* missions = world().GetService<RunMissions>()) missions->AddRunToMission(run);
}

bool RunMenuLink::CanRewardNoel() { return SeasonRunning(world()); }

}  // namespace bf
