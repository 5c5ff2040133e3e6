/*
 * Draws one day's tile and pays it when the panel says so. SetDaily stores what the day is worth;
 * a tap goes through GetDaily to the panel's Recieve, which lets one claim through and calls back
 * GetGiftDaily. Coins are paid through the menu, while an item is unlocked first and then shown by
 * the Reveal routine from _nameGift and SpriteGiftKhac. The once-only guard lives in the panel, so
 * GetGiftDaily pays whenever it is called.
 */
#include "live/DailyBonus.h"

#include "live/DailyBonusCTL.h"
#include "live/DailyPlan.h"
#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using D = DailyBonus;
using S = DailyBonus::Settings;
// ID is bound on the component itself and not in Settings, and SetDaily overwrites the scene's
// value with the day it is given.
const bool kRegistered = ComponentRegistrar<D>("DailyBonus")
                             .Field("ID", &D::ID)
                             .Field("_TxtNameGift", &D::settings, &S::_TxtNameGift)
                             .Field("_ImgCoin", &D::settings, &S::_ImgCoin)
                             .Field("_ImgGiftKhac", &D::settings, &S::_ImgGiftKhac)
                             .Field("_TweenAlPhaIfDaily", &D::settings, &S::_TweenAlPhaIfDaily)
                             .Method("GetDaily", &D::GetDaily)
                             .Register();

constexpr float kMysteryBoxScale = 1.5f;  // of the gift picture's parent, days 1 to 6
constexpr float kRevealedScale = 0.65f;
constexpr float kRevealShakeSeconds = 0.3f;  // real time
// The coin labels count up once the pop-up's coins have flown.
constexpr float kCoinLabelDelaySeconds = 4.5f;
constexpr float kCloseAfterCoinsSeconds = 2.0f;
constexpr float kCloseAfterGiftSeconds = 3.0f;

// The day of the cycle the player is on: today's tile has that id.
int DailyCount(const World& world) {
  const Func* profile = world.GetService<Func>();
  return profile ? profile->DailyCount() : 0;
}

std::string RandomGiftText() { return GameLanguage::getText("Random") + " ?"; }

void ShowObject(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The glow behind the mystery box: the first child of the gift picture's parent.
GameObject* GlowOf(Picture* gift) {
  Transform* parent = gift ? gift->transform().parent() : nullptr;
  if (parent == nullptr || parent->childCount() == 0) return nullptr;
  GameObject& first = parent->GetChild(0)->gameObject();
  // If the gift picture is itself the first child there is no glow; returning it would make Reveal
  // hide the gift.
  return &first == &gift->gameObject() ? nullptr : &first;
}

template <class T>
void EnableTween(Picture* gift, bool enabled) {
  if (T* tween = gift ? gift->GetComponent<T>() : nullptr) tween->SetEnabled(enabled);
}

}  // namespace

DailyBonusCTL* DailyBonus::Panel() const { return world().GetService<DailyBonusCTL>(); }

void DailyBonus::SetDaily(int id, DailyType type, int coin, int idgift, const std::string& nameGift,
                          const Sprite& spriteGift) {
  CoinGet = coin;
  ID = id;
  _type = type;
  IdGift = idgift;
  revealed_ = false;
  const int today = DailyCount(world());
  if (today == ID) {
    if (Tween* pulse = settings._TweenAlPhaIfDaily.Get()) pulse->SetEnabled(true);
  }
  if (type == DailyType::Coin) {
    ShowCoinLook(today == ID);
    return;
  }
  ShowObject(settings._ImgCoin.Get(), false);
  Picture* gift = settings._ImgGiftKhac.Get();
  ShowObject(gift ? &gift->gameObject() : nullptr, true);
  // Until the claim the gift is a mystery, on day 7 too.
  WriteLabel(settings._TxtNameGift, RandomGiftText());
  // Kept before the early return below, because Reveal needs both on the last day, when the
  // picture is not put up yet.
  _nameGift = nameGift;
  SpriteGiftKhac = spriteGift;
  // On the last day spriteGift is the real item, so drawing it here would give the surprise away.
  // On earlier days the panel passes the box picture, which is drawn and enlarged now.
  if (today == kDailyDays || gift == nullptr) return;
  gift->SetSprite(spriteGift);
  if (!spriteGift.empty()) gift->SetNativeSize();
  if (Transform* parent = gift->transform().parent()) parent->SetLocalScale(Vec3(kMysteryBoxScale));
  if (GameObject* glow = GlowOf(gift)) {
    glow->SetActive(true);
    EnableTween<TweenScale>(gift, true);
  }
}

void DailyBonus::ShowCoinLook(bool today) {
  ShowObject(settings._ImgCoin.Get(), true);
  ShowObject(settings._ImgGiftKhac ? &settings._ImgGiftKhac->gameObject() : nullptr, false);
  // Today's tile names its amount, such as 200 and the word for coin; the others name their day,
  // such as the word for day and 3.
  WriteLabel(settings._TxtNameGift, today ? std::to_string(CoinGet) + " " + GameLanguage::getText("Coin")
                                     : GameLanguage::getText("Day") + " " + std::to_string(ID));
}

void DailyBonus::GetDaily() {
  if (DailyCount(world()) != ID) return;
  if (DailyBonusCTL* panel = Panel()) panel->Recieve();
}

void DailyBonus::GetGiftDaily(bool x2) {
  DailyBonusCTL* panel = Panel();
  if (_type != DailyType::Coin) {
    const Func* profile = world().GetService<Func>();
    CatalogueUnlocks& screens = CatalogueUnlocksOf(world());
    // The gift is settled again at claim time, because the plan may be days old and the item may
    // have been unlocked since. Without a profile the planned gift is taken as it stands.
    const DailyGift gift = profile ? GiftAtClaim(*profile, screens, {_type, IdGift}) : DailyGift{_type, IdGift};
    if (gift.type == DailyType::Coin) {
      log::Info("daily reward: every item is unlocked; day {} pays {} coins instead", ID, CoinGet);
      BecomeCoins();
      // Coins that replace a gift are paid once, even when doubling was asked for.
      x2 = false;
    } else {
      const CatalogueKind kind = *ItemKindOf(gift.type);
      // Name and picture must follow the new id, or Reveal would show the planned item while a
      // different one is unlocked.
      if (gift.type != _type || gift.id != IdGift) {
        log::Info("daily reward: the planned gift {} {} is owned or not offered; {} {} instead",
                  DailyTypeName(_type), IdGift, DailyTypeName(gift.type), gift.id);
        _type = gift.type;
        IdGift = gift.id;
        _nameGift = profile ? CatalogueName(*profile, kind, gift.id) : std::string();
        SpriteGiftKhac = screens.ItemSprite(kind, _nameGift);
      }
      // Unlocked before the reveal starts, so the item does not depend on the animation running to
      // its end.
      screens.UnLockWithID(kind, IdGift);
      StartRoutine(Reveal());
      // The panel stays up while the gift shows.
      if (panel) panel->UnactiveDailyAfterReveal(kCloseAfterGiftSeconds);
      return;
    }
  }
  // With CoinGet 300 and x2 the amount is 600, sent as SetCoin(-600) and ShowPnlCoin(600).
  const int amount = x2 ? 2 * CoinGet : CoinGet;
  MainMenuCalls& menu = MainMenuOf(world());
  menu.SetCoin(-amount, kCoinLabelDelaySeconds);
  menu.ShowPnlCoin(amount);
  if (panel) panel->DelayUnactiveDaily(kCloseAfterCoinsSeconds);
}

void DailyBonus::BecomeCoins() {
  _type = DailyType::Coin;
  IdGift = 0;
  ShowCoinLook(true);
}

void DailyBonus::ShowGift(const std::string& name, const Sprite& sprite) {
  WriteLabel(settings._TxtNameGift, name);
  Picture* gift = settings._ImgGiftKhac.Get();
  // Without a picture of the item (no catalogue screens) the opened box stays, and the name says what it held.
  if (gift == nullptr || sprite.empty()) return;
  gift->SetSprite(sprite);
  gift->SetNativeSize();
}

Routine DailyBonus::Reveal() {
  Picture* gift = settings._ImgGiftKhac.Get();
  if (GlowOf(gift)) EnableTween<TweenRotation>(gift, true);
  co_await WaitRealSeconds(kRevealShakeSeconds);
  // Looked up again, since the picture may have been destroyed during the wait.
  gift = settings._ImgGiftKhac.Get();
  if (GameObject* glow = GlowOf(gift)) {
    glow->SetActive(false);
    EnableTween<TweenScale>(gift, false);
    EnableTween<TweenRotation>(gift, false);
    // The shake can be cut off at any angle, so the picture is set upright once its tween is off.
    gift->transform().SetLocalEulerAngles(Vec3(0.0f));
  }
  // Set after the scale tween is turned off, as a running pulse would write its own scale over
  // this one.
  if (gift) gift->transform().SetLocalScale(Vec3(kRevealedScale));
  ShowGift(_nameGift, SpriteGiftKhac);
  revealed_ = true;
}

}  // namespace bf
