/*
 * Builds the buttons of the map screen and the three shops from the profile's catalogue, then acts
 * as the meeting point between those buttons, the profile and the rest of the menus. Awake
 * publishes the object as a service and Start fills the four button lists, so lookups by id find
 * nothing before that. An unlock writes the profile's list first and then changes the look of the
 * matching button. The map suggestion runs in two steps: SetSuggestMap picks a map and stores its
 * template, and PlayNowSuggest starts that template once the reward callback arrives.
 */
#include "menus/LevelCTL.h"

#include <algorithm>

#include "menus/BtnLevel.h"
#include "menus/BtnProp.h"
#include "menus/BtnStickMan.h"
#include "menus/BtnVehicle.h"
#include "menus/BuyPanel.h"
#include "menus/ItemLook.h"
#include "menus/MainMenuCTL.h"
#include "menus/MenuPeers.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"
#include "run/RunWidgets.h"
#include "services/BridgeController.h"

namespace bf {

namespace {

using L = LevelCTL;
using S = LevelCTL::Settings;
const bool kRegistered = ComponentRegistrar<L>("LevelCTL")
                             .Field("_btnLevelTemplate", &L::settings, &S::_btnLevelTemplate)
                             .Field("_GirdParent", &L::settings, &S::_GirdParent)
                             .Field("_ParentPosi", &L::settings, &S::_ParentPosi)
                             .Field("_ImgMap", &L::settings, &S::_ImgMap)
                             .Field("_BtnPropTemplate", &L::settings, &S::_BtnPropTemplate)
                             .Field("_ParentProps", &L::settings, &S::_ParentProps)
                             .Field("_PropSlots", &L::settings, &S::_PropSlots)
                             .Field("_ListSpritePropShop", &L::settings, &S::_ListSpritePropShop)
                             .Field("_BtnStickManTemplate", &L::settings, &S::_BtnStickManTemplate)
                             .Field("_GirdParentStickShop", &L::settings, &S::_GirdParentStickShop)
                             .Field("_ListSpriteStickShop", &L::settings, &S::_ListSpriteStickShop)
                             .Field("_BtnVehicleTemplate", &L::settings, &S::_BtnVehicleTemplate)
                             .Field("_GridParentVehicle", &L::settings, &S::_GridParentVehicle)
                             .Field("_SpriteVehicle", &L::settings, &S::_SpriteVehicle)
                             .Field("_BuyPanelProp", &L::settings, &S::_BuyPanelProp)
                             .Field("_BuyPanelStick", &L::settings, &S::_BuyPanelStick)
                             .Field("_BuyPanelVehicle", &L::settings, &S::_BuyPanelVehicle)
                             .Field("_PnlSuggestMap", &L::settings, &S::_PnlSuggestMap)
                             .Field("_ImgMapSuggest", &L::settings, &S::_ImgMapSuggest)
                             .Field("_TxtNameMapSuggest", &L::settings, &S::_TxtNameMapSuggest)
                             .Method("AnimShowBtnLevelMap", &L::AnimShowBtnLevelMap)
                             .Method("ResetPosiScroll", &L::ResetPosiScroll)
                             .Method("PlayNowSuggest", &L::PlayNowSuggest)
                             .Method("Later", &L::Later)
                             .Register();

// Seconds between the appearance of one map button and the next.
constexpr float kAppearStagger = 0.05f;
constexpr float kScrollResetDelay = 0.1f;

// The match is exact and case-sensitive, and the first of several pictures with the same name
// wins.
Sprite Named(const std::vector<Sprite>& pictures, const std::string& name) {
  for (const Sprite& picture : pictures) {
    if (picture.name == name) return picture;
  }
  return {};
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The first button of the list with that id.
template <class Button>
Button* WithId(const std::vector<Ref<Button>>& buttons, int id) {
  for (const Ref<Button>& button : buttons) {
    // Get returns null for an empty slot or a button that is gone. The prop list has such slots
    // for props that are not listed, so the test must come before the id is read.
    if (Button* b = button.Get(); b && b->ID == id) return b;
  }
  return nullptr;
}

// The first button of the list whose item is still locked.
template <class Button>
Button* FirstLocked(const std::vector<Ref<Button>>& buttons) {
  for (const Ref<Button>& button : buttons) {
    if (Button* b = button.Get(); b && !b->Owned()) return b;
  }
  return nullptr;
}

}  // namespace

// The object is published under two types: the menus ask for LevelCTL, other features for
// CatalogueUnlocks. Both must be withdrawn in OnDestroy, or the world would keep pointers to a
// destroyed object.
void LevelCTL::Awake() {
  world().ProvideService<LevelCTL>(this);
  world().ProvideService<CatalogueUnlocks>(this);
}

void LevelCTL::OnDestroy() {
  world().WithdrawService<CatalogueUnlocks>(this);
  world().WithdrawService<LevelCTL>(this);
}

void LevelCTL::Start() {
  CreateMap();
  CreateProp();
  InstantiateStickShop();
  CreateVehicle();
}

template <class Button>
Button* LevelCTL::CopyButton(const TemplateRef& original, GameObject* parent) {
  // Without a parent the copy is still made, just not placed under anything. A copy that lacks the
  // button component is destroyed again, so callers get either a usable button or null and skip
  // the item on null.
  GameObject* copy = world().Instantiate(original, parent ? &parent->transform() : nullptr);
  if (!copy) return nullptr;
  copy->SetActive(true);
  Button* button = copy->GetComponent<Button>();
  if (!button) {
    log::Error("catalogue: the button template '{}' lacks its button component", copy->name());
    world().Destroy(copy);
  }
  return button;
}

Vec3 LevelCTL::ConvertStringToVecTor3(const std::string& stri) { return ParseCataloguePosition(stri); }

Sprite LevelCTL::GetSprMap(const std::string& nameMap) const { return Named(settings._ImgMap, nameMap); }
Sprite LevelCTL::GetSprProp(const std::string& nameProp) const { return Named(settings._ListSpritePropShop, nameProp); }
Sprite LevelCTL::GetSprStick(const std::string& nameStick) const {
  return Named(settings._ListSpriteStickShop, nameStick);
}
Sprite LevelCTL::GetSprVehicle(const std::string& nameVehicle) const {
  return Named(settings._SpriteVehicle, nameVehicle);
}

void LevelCTL::CreateMap() {
  // This list can be rebuilt: the old buttons are destroyed before the references to them are
  // dropped, otherwise they would stay on the screen beside the new ones. This happens even when
  // there is no profile, which leaves the list empty.
  for (const Ref<BtnLevel>& old : _AllLevels) {
    if (BtnLevel* b = old.Get()) world().Destroy(&b->gameObject());
  }
  _AllLevels.clear();
  Func* profile = Profile(world());
  if (!profile) return;
  const Transform* anchors = settings._ParentPosi.Get();
  for (int i = 0; i < profile->_AllMapCount(); ++i) {
    // Map ids start at 1 while anchors are counted from 0, so map 3 goes to anchor child 2. A map
    // missing from the catalogue leaves its anchor unused, and the later maps keep their own
    // places.
    const int id = i + 1;
    const nlohmann::json* entry = profile->NodeMap(id);
    if (!entry) {
      log::Error("map screen: no map with ID {} in the catalogue; its button is left out", id);
      continue;
    }
    const std::string name = ReadText(*entry, "LevelName");
    ConvertStringToVecTor3(ReadText(*entry, "Posi"));  // must parse; places nothing
    Transform* parent = settings._GirdParent.Get();
    BtnLevel* button = CopyButton<BtnLevel>(settings._btnLevelTemplate, parent ? &parent->gameObject() : nullptr);
    if (!button) continue;
    button->SetLevel(id, name, ReadInt(*entry, "Coin"), GetSprMap(name));
    _AllLevels.emplace_back(button);
    // The button stays a child of _GirdParent and only takes over the anchor's position. With
    // fewer anchors than maps, the remaining buttons stay where the template put them.
    if (anchors && i < anchors->childCount()) button->transform().SetPosition(anchors->GetChild(i)->position());
  }
}

void LevelCTL::CreateProp() {
  Func* profile = Profile(world());
  if (!profile) return;
  // Slot i belongs to prop id i, and a skipped prop leaves its slot empty instead of moving the
  // others up. The max keeps a negative setting from turning into a huge size in the cast.
  _AllBtnProps.assign(static_cast<std::size_t>(std::max(0, settings._PropSlots)), Ref<BtnProp>());
  const bool inSeason = SeasonRunning(world());
  for (int i = 0; i < settings._PropSlots; ++i) {
    const nlohmann::json* entry = profile->NodeProp(i);
    if (!entry) {
      log::Error("prop shop: no prop with ID {} in the catalogue; its button is left out", i);
      continue;
    }
    const std::string name = ReadText(*entry, "Name");
    // The parsed position is discarded, as for the maps; the button's place comes from the grid
    // that Relayout arranges after the loop.
    ConvertStringToVecTor3(ReadText(*entry, "PosiInShop"));
    const std::string type = ReadText(*entry, "Type");
    // An empty type marks an ordinary prop, listed all year. The season is read once before the
    // loop, so one build treats all its props alike.
    if (!inSeason && !type.empty()) continue;  // seasonal props are listed in season only
    BtnProp* button = CopyButton<BtnProp>(settings._BtnPropTemplate, settings._ParentProps.Get());
    if (!button) continue;
    _AllBtnProps[static_cast<std::size_t>(i)] = button;
    button->SetBtnProp(i, GetSprProp(name), name, ReadInt(*entry, "Coin"), ReadInt(*entry, "Ads"), type);
  }
  Relayout(settings._ParentProps);
  ResetScrollLater();
}

void LevelCTL::InstantiateStickShop() {
  Func* profile = Profile(world());
  if (!profile) return;
  _AllBtnStick.clear();
  const bool inSeason = SeasonRunning(world());
  // Stick man ids run from 1 up to and including the count, unlike props and vehicles, which start
  // at 0. With a count of 20 the ids are 1 to 20.
  for (int id = 1; id <= profile->_AllStickShopCount(); ++id) {
    const nlohmann::json* entry = profile->NodeStickShop(id);
    if (!entry) {
      log::Error("stick man shop: no stick man with ID {} in the catalogue; his button is left out", id);
      continue;
    }
    const std::string name = ReadText(*entry, "NameDoll");
    const std::string type = ReadText(*entry, "Type");
    if (!inSeason && !type.empty()) continue;
    BtnStickMan* button = CopyButton<BtnStickMan>(settings._BtnStickManTemplate, settings._GirdParentStickShop.Get());
    if (!button) continue;
    // Before the set-up: the current stick man fills the buy panel in it.
    button->trait = ReadText(*entry, "Toughness");
    button->SetStick(id, name, GetSprStick(name), ReadInt(*entry, "Coin"), ReadInt(*entry, "Ads"), type);
    // Skipped stick men take no place in this list, so an index into it is not an id; look buttons
    // up with WithId.
    _AllBtnStick.emplace_back(button);
  }
  Relayout(settings._GirdParentStickShop);
}

void LevelCTL::CreateVehicle() {
  Func* profile = Profile(world());
  if (!profile) return;
  _AllBtnVehicle.clear();
  const bool inSeason = SeasonRunning(world());
  // Vehicle ids run from 0 to the count minus 1. As with the stick men, the list is packed and its
  // indexes do not stand for ids.
  for (int id = 0; id < profile->_AllVehicleCount(); ++id) {
    const nlohmann::json* entry = profile->NodeVehicleShop(id);
    if (!entry) {
      log::Error("vehicle shop: no vehicle with ID {} in the catalogue; its button is left out", id);
      continue;
    }
    const std::string name = ReadText(*entry, "NameVehicle");
    ConvertStringToVecTor3(ReadText(*entry, "PosiInShop"));
    const std::string type = ReadText(*entry, "Type");
    if (!inSeason && !type.empty()) continue;
    BtnVehicle* button = CopyButton<BtnVehicle>(settings._BtnVehicleTemplate, settings._GridParentVehicle.Get());
    if (!button) continue;
    button->SetBtnVehicle(id, GetSprVehicle(name), name, ReadInt(*entry, "Coin"), ReadInt(*entry, "Ads"), type);
    _AllBtnVehicle.emplace_back(button);
  }
  Relayout(settings._GridParentVehicle);
  ResetScrollLater();
}

void LevelCTL::ResetScrollLater() {
  // The reset comes 0.1 s after the buttons are made, not in the middle of the build. CreateProp
  // and CreateVehicle both ask for it, and as each reset covers both grids, a second one only
  // repeats the work.
  Invoke("ResetPosiScroll", kScrollResetDelay, [this] { ResetPosiScroll(); });
}

void LevelCTL::ResetPosiScroll() {
  for (const Ref<GameObject>& grid : {settings._GridParentVehicle, settings._ParentProps}) {
    const GameObject* g = grid.Get();
    // The scroll view is looked for from the grid upwards through its parents. A grid that is not
    // set or has no scroll view is passed over, and the other is still reset.
    if (ScrollView* view = g ? g->GetComponentInParent<ScrollView>() : nullptr) view->ResetPosition();
  }
}

void LevelCTL::ClickShowLevel(BtnLevel* btnLevel) {
  BtnLevel* open = _BtnCurrentLevel.Get();
  // Only another button is closed, so a button never closes itself and reopens without end.
  if (open && open != btnLevel && open->StartPanelOpen()) open->ClickShowMap();
  // The new button is stored after the old one has closed. A closing button may report through
  // ForgetLevel, and in this order that report can only clear the old entry, not the new one.
  _BtnCurrentLevel = btnLevel;
}

void LevelCTL::ForgetLevel(const BtnLevel* btnLevel) {
  // The comparison matters when the report comes late: if another button has opened in the
  // meantime, closing the earlier one must not wipe out the current entry.
  if (_BtnCurrentLevel.Get() == btnLevel) _BtnCurrentLevel = {};
}

bool LevelCTL::CloseOpenLevel() {
  BtnLevel* open = _BtnCurrentLevel.Get();
  // ClickShowMap is also what opens a panel, so it may be called here only while the panel is
  // open. The result tells the caller whether there was anything to close.
  if (!open || !open->StartPanelOpen()) return false;
  open->ClickShowMap();
  return true;
}

void LevelCTL::AnimShowBtnLevelMap() {
  for (std::size_t k = 0; k < _AllLevels.size(); ++k) {
    // The delay follows the position in the list: the first button appears at once, the fifth
    // after 4 * 0.05 = 0.2 s. A button that is gone still uses up its step.
    if (BtnLevel* button = _AllLevels[k].Get()) button->AnimShowMap(static_cast<float>(k) * kAppearStagger);
  }
}

void LevelCTL::UnLockMapWithID(int ID) {
  // The four unlock methods differ only in the profile's getter and setter, the button list and
  // the call that shows the item as unlocked; UnlockWithId does the rest in the same order for
  // each.
  UnlockWithId(&Func::MapUnLock, &Func::SetMapUnLock, _AllLevels, ID, [](BtnLevel& b) { b.Unlock(); });
}

void LevelCTL::UnLockPropWithID(int ID) {
  UnlockWithId(&Func::PropUnLock, &Func::SetPropUnLock, _AllBtnProps, ID, [](BtnProp& b) { b.HideLock(); });
}

void LevelCTL::UnLockStickShopWithID(int ID) {
  UnlockWithId(&Func::StickUnLock, &Func::SetStickUnLock, _AllBtnStick, ID, [](BtnStickMan& b) { b.HideUnLock(); });
}

void LevelCTL::UnLockVehicleWithID(int ID) {
  UnlockWithId(&Func::VehicleUnLock, &Func::SetVehicleUnLock, _AllBtnVehicle, ID, [](BtnVehicle& b) { b.HideLock(); });
}

void LevelCTL::UnLockWithID(CatalogueKind kind, int id) {
  switch (kind) {
    case CatalogueKind::Map:
      return UnLockMapWithID(id);
    case CatalogueKind::Prop:
      return UnLockPropWithID(id);
    case CatalogueKind::Vehicle:
      return UnLockVehicleWithID(id);
    case CatalogueKind::StickMan:
      return UnLockStickShopWithID(id);
  }
}

// This asks whether a button exists, not whether the item is owned. A seasonal item outside its
// season or one missing from the catalogue has no button and gives false.
bool LevelCTL::IsListed(CatalogueKind kind, int id) const {
  switch (kind) {
    case CatalogueKind::Map:
      return WithId(_AllLevels, id) != nullptr;
    case CatalogueKind::Prop:
      return WithId(_AllBtnProps, id) != nullptr;
    case CatalogueKind::Vehicle:
      return WithId(_AllBtnVehicle, id) != nullptr;
    case CatalogueKind::StickMan:
      return WithId(_AllBtnStick, id) != nullptr;
  }
  return false;
}

Sprite LevelCTL::ItemSprite(CatalogueKind kind, const std::string& name) const {
  switch (kind) {
    case CatalogueKind::Map:
      return GetSprMap(name);
    case CatalogueKind::Prop:
      return GetSprProp(name);
    case CatalogueKind::Vehicle:
      return GetSprVehicle(name);
    case CatalogueKind::StickMan:
      return GetSprStick(name);
  }
  return {};
}

// Counts slots, not buttons: with 12 slots of which 3 belong to props out of season, the result is
// still 12. Before CreateProp has run it is 0.
int LevelCTL::PropSlotCount() const { return static_cast<int>(_AllBtnProps.size()); }

template <class Button, class Look>
void LevelCTL::UnlockWithId(std::vector<int> (Func::*read)() const, void (Func::*store)(const std::vector<int>&),
                            const std::vector<Ref<Button>>& buttons, int id, Look look) {
  Func* profile = Profile(world());
  if (!profile) return;
  // The getter returns a copy, so the longer list has to be stored back as a whole. Without a
  // profile neither the list nor the button changes; without a button the unlock is still
  // recorded, which matters for seasonal items that are not listed now.
  std::vector<int> ids = (profile->*read)();
  ids.push_back(id);  // no check: an id unlocked twice is listed twice, which readers allow
  (profile->*store)(ids);
  if (Button* button = WithId(buttons, id)) look(*button);
}

BuyPanel* LevelCTL::PropBuyPanel() const { return settings._BuyPanelProp.Get(); }
BuyPanel* LevelCTL::StickBuyPanel() const { return settings._BuyPanelStick.Get(); }
BuyPanel* LevelCTL::VehicleBuyPanel() const { return settings._BuyPanelVehicle.Get(); }

void LevelCTL::CheckShowNextBuyVehicle() {
  // The first locked vehicle in list order is selected through the button's own handler. When all
  // listed vehicles are owned nothing is called and the buy panel keeps what it shows. The stick
  // man and prop versions work the same way.
  if (BtnVehicle* button = FirstLocked(_AllBtnVehicle)) button->SetPoseString();
}

void LevelCTL::CheckShowNextBuyStick() {
  if (BtnStickMan* button = FirstLocked(_AllBtnStick)) button->SetClick();
}

void LevelCTL::CheckShowNextBuyProp() {
  if (BtnProp* button = FirstLocked(_AllBtnProps)) button->Click();
}

void LevelCTL::SetSuggestMap() {
  Func* profile = Profile(world());
  if (!profile) return;
  const std::vector<int> owned = profile->MapUnLock();
  std::vector<int> candidates;
  // The last map is never suggested.
  for (int id = 1; id < profile->_AllMapCount(); ++id) {
    if (!Contains(owned, id)) candidates.push_back(id);
  }
  if (candidates.empty()) return;
  const int id = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
  const nlohmann::json* entry = profile->NodeMap(id);
  if (!entry) {
    log::Error("map suggestion: no map with ID {} in the catalogue", id);
    return;
  }
  // The panel opens only after the catalogue entry has been found, so a failed suggestion shows
  // nothing and leaves the stored template as it was.
  Show(settings._PnlSuggestMap, true);
  const std::string name = ReadText(*entry, "LevelName");
  ShowName(settings._TxtNameMapSuggest, name);
  if (Picture* picture = settings._ImgMapSuggest.Get()) {
    // With no picture for this map the panel keeps its previous sprite instead of being given an
    // empty one.
    if (const Sprite sprite = GetSprMap(name); !sprite.empty()) picture->SetSprite(sprite);
  }
  ThisMapSuggest = LoadMapTemplate(*profile, id);
}

bool LevelCTL::SuggestionShown() const {
  const GameObject* panel = settings._PnlSuggestMap.Get();
  // Looks at the panel's own active flag only; a panel under a hidden parent still counts as
  // shown.
  return panel && panel->activeSelf();
}

void LevelCTL::PlayNowSuggest() {
  MainMenuCTL* menu = MainMenu(world());
  if (!menu) return;
  // The callback may run after this screen has been destroyed, so it holds a Ref and checks it
  // instead of capturing this. The menu, run and bridge are looked up again for the same reason.
  // ThisMapSuggest is read when the callback runs, not when the button is pressed.
  menu->RewardAds([self = Ref<LevelCTL>(this)] {
    LevelCTL* catalogue = self.Get();
    if (!catalogue) return;
    World& world = catalogue->world();
    Show(catalogue->settings._PnlSuggestMap, false);
    if (MainMenuCTL* screens = MainMenu(world)) screens->ShowGamePlay();
    if (GamePlayCTL* run = Run(world)) run->_CreMap(catalogue->ThisMapSuggest, true);
    if (BridgeController* bridge = Bridge(world)) bridge->HideNative();
  });
  // These two calls follow the request itself and do not depend on whether the reward is granted.
  menu->ClickButton();
  menu->CheckingDayPlaying();
}

void LevelCTL::Later() {
  Show(settings._PnlSuggestMap, false);
  // The counts are reset only when a run controller exists. ThisMapSuggest is kept; the next
  // suggestion overwrites it.
  if (GamePlayCTL* run = Run(world())) run->ResetSuggestionCounts();
}

}  // namespace bf
