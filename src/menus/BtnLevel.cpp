/*
 * Runs one map button of the level screen: its look, purchase, opening panel and the start of a
 * run. SetLevel must come first, since it sets the ID, cost and map template that the other
 * methods use. Ownership is not stored here but looked up in the profile's list of unlocked maps.
 * Click plays an owned map, PlayTest starts a trial through a rewarded ad, and both end in
 * StartRun; BuyUnLock adds the map to the profile. The menu, run, profile, catalogue and bridge
 * are looked up at each use and may be absent.
 */
#include "menus/BtnLevel.h"

#include <algorithm>
#include <string>

#include "menus/ItemLook.h"
#include "menus/LevelCTL.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"
#include "run/RunWidgets.h"
#include "services/BridgeController.h"

namespace bf {

namespace {

using B = BtnLevel;
using S = BtnLevel::Settings;
const bool kRegistered = ComponentRegistrar<B>("BtnLevel")
                             .Field("_TxtNameLevel", &B::settings, &S::_TxtNameLevel)
                             .Field("_TxtNameLevel2", &B::settings, &S::_TxtNameLevel2)
                             .Field("_TxtCost", &B::settings, &S::_TxtCost)
                             .Field("_ImgMap", &B::settings, &S::_ImgMap)
                             .Field("Lock", &B::settings, &S::Lock)
                             .Field("_BtnPlay", &B::settings, &S::_BtnPlay)
                             .Field("_LockedControls", &B::settings, &S::_LockedControls)
                             .Field("_SpriteDot", &B::settings, &S::_SpriteDot)
                             .Field("_SpriteDotUnlocked", &B::settings, &S::_SpriteDotUnlocked)
                             .Field("_BtnStartMap", &B::settings, &S::_BtnStartMap)
                             .Field("_tweenScale", &B::settings, &S::_tweenScale)
                             .Field("_GridBtnBuy", &B::settings, &S::_GridBtnBuy)
                             .Method("Click", &B::Click)
                             .Method("ClickShowMap", &B::ClickShowMap)
                             .Method("BuyUnLock", &B::BuyUnLock)
                             .Method("PlayTest", &B::PlayTest)
                             .Register();

constexpr float kAppearSeconds = 0.1f;
constexpr float kCentringSeconds = 0.1f;

void ShowLabel(const Ref<Label>& label, bool shown) {
  if (Label* l = label.Get()) l->gameObject().SetActive(shown);
}

}  // namespace

void BtnLevel::SetLevel(int id, const std::string& name, int cost, const Sprite& sprite) {
  // Set before anything else because Owned() below searches the profile for this ID.
  ID = id;
  nameLevel = name;
  Func* profile = Profile(world());
  _ThisMap = profile ? LoadMapTemplate(*profile, id) : TemplateRef();
  // Only a warning: the button is still filled in, and with an empty sprite the picture keeps what
  // it had.
  if (!_ThisMap || sprite.empty()) log::Warn("map screen: map '{}' lacks its template or its picture", name);
  ShowName(settings._TxtNameLevel, name);
  ShowName(settings._TxtNameLevel2, name);
  if (Label* price = settings._TxtCost.Get()) price->SetText(std::to_string(cost));
  _Cost = cost;
  if (Picture* picture = settings._ImgMap.Get(); picture && !sprite.empty()) picture->SetSprite(sprite);
  if (Owned()) {
    Unlock();
  } else {
    ShowLockedLook(settings._ImgMap.Get(), true);
    Show(settings.Lock, true);
    Show(settings._BtnPlay, false);
    for (const Ref<GameObject>& control : settings._LockedControls) Show(control, true);
  }
  // Comes after the controls are shown or hidden, so whatever the grid does on being enabled works
  // with the final set.
  if (GameObject* grid = settings._GridBtnBuy.Get()) {
    grid->SetActive(false);
    grid->SetActive(true);
  }
}

bool BtnLevel::Owned() const {
  const Func* profile = Profile(world());
  // Without a profile the map counts as locked, so it can be neither played nor bought.
  if (!profile) return false;
  const std::vector<int> ids = profile->MapUnLock();
  return std::find(ids.begin(), ids.end(), ID) != ids.end();
}

// Changes the look only and undoes what SetLevel shows for a locked map; recording the purchase is
// left to BuyUnLock.
void BtnLevel::Unlock() {
  ShowLockedLook(settings._ImgMap.Get(), false);
  Show(settings.Lock, false);
  Show(settings._BtnPlay, true);
  for (const Ref<GameObject>& control : settings._LockedControls) Show(control, false);
  if (Picture* dot = settings._SpriteDot.Get()) {
    dot->SetSprite(settings._SpriteDotUnlocked);
    dot->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
}

void BtnLevel::AnimShowMap(float delay) {
  TweenScale* appear = settings._tweenScale.Get();
  if (!appear) return;
  // The tween's values are set before Replay, so the new run starts with them; the caller picks
  // the delay and can make buttons appear one after another.
  appear->from = Vec3(0.0f);
  appear->to = Vec3(1.0f);
  appear->duration = kAppearSeconds;
  appear->delay = delay;
  appear->Replay();
}

void BtnLevel::StartRun(bool trial) {
  MainMenuCTL* menu = MainMenu(world());
  GamePlayCTL* run = Run(world());
  // Both are required before anything changes, so the menu does not switch to the game screen
  // without a run to fill it.
  if (!menu || !run) return;
  menu->ShowGamePlay();
  run->_CreMap(_ThisMap, trial);
}

void BtnLevel::Click() {
  MainMenuCTL* menu = MainMenu(world());
  if (!menu) return;
  // Comes before the ownership test, so a locked map still reacts to the press.
  menu->ClickButton();
  if (!Owned()) return;  // a locked map is tried through the video operations, never played
  const BridgeController* bridge = Bridge(world());
  if (bridge && bridge->IsShowAdsPlay()) {
    // The run starts from the callback, by which time the button may be gone; the Ref turns that
    // case into no run.
    menu->InterAds("playing", [self = Ref<BtnLevel>(this)] {
      if (BtnLevel* button = self.Get()) button->StartRun(false);
    });
  } else {
    StartRun(false);
  }
  // Reached for an owned map on both paths, whether or not the callback has started the run yet.
  menu->CheckingDayPlaying();
}

void BtnLevel::PlayTest() {
  MainMenuCTL* menu = MainMenu(world());
  if (!menu) return;
  // Ownership is not asked for here, which is how a locked map can be tried; true marks the run as
  // a trial.
  menu->RewardAds([self = Ref<BtnLevel>(this)] {
    if (BtnLevel* button = self.Get()) button->StartRun(true);
  });
  menu->ClickButton();
  menu->CheckingDayPlaying();
}

void BtnLevel::BuyUnLock() {
  Func* profile = Profile(world());
  MainMenuCTL* menu = MainMenu(world());
  // Nobody pays twice for a map already owned.
  if (!profile || !menu || Owned() || profile->Coin() < static_cast<float>(_Cost)) return;
  menu->SetCoin(_Cost, 0.0f);
  Unlock();
  // The setter takes the whole list, so the current one is read, extended and written back; the
  // Owned() test above keeps the ID from being added twice.
  std::vector<int> ids = profile->MapUnLock();
  ids.push_back(ID);
  profile->SetMapUnLock(ids);
  menu->ClickButton();
  // Reporting comes last and is optional: without a bridge the purchase has already been recorded.
  if (BridgeController* bridge = Bridge(world())) {
    bridge->SetPropertyLevel(std::to_string(ID));
    bridge->LogSpendCurrency("item_name", _Cost, "level" + std::to_string(ID));
  }
}

void BtnLevel::ClickShowMap() {
  LevelCTL* catalogue = Catalogue(world());
  TweenScale* panel = settings._BtnStartMap.Get();
  // Open or closed by the flag, not by the panel's scale, which moves while it animates.
  if (!open_) {
    // The flag alternates with each press, so a press during the opening animation reverses it;
    // the second name label is hidden while the panel is open and shown again on closing.
    open_ = true;
    if (panel) panel->Replay();
    ShowLabel(settings._TxtNameLevel2, false);
    if (catalogue) catalogue->ClickShowLevel(this);
  } else {
    open_ = false;
    if (panel) panel->PlayReverse();
    ShowLabel(settings._TxtNameLevel2, true);
    if (catalogue) catalogue->ForgetLevel(this);
  }
  if (MainMenuCTL* menu = MainMenu(world())) menu->ClickButton();
  if (CenterOnChild* centring = GetComponentInParent<CenterOnChild>()) {
    // Centring is enabled just for this move and switched off 0.1 seconds later; the Ref covers a
    // list destroyed within that time.
    centring->SetEnabled(true);
    centring->CenterOn(transform());
    Tween::DelayedCall(kCentringSeconds, [keep = Ref<CenterOnChild>(centring)] {
      if (CenterOnChild* c = keep.Get()) c->SetEnabled(false);
    });
  }
}

}  // namespace bf
