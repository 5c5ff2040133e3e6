/*
 * Fills one deal card from its data and pays it out. SetUp stores a copy of the deal, DisplayUI
 * chooses between coins and item and keeps that choice in isRewardCoin_, and PayReward later
 * follows it, so the card pays what it showed. The free and the video route both end in PayReward,
 * where claimed_ stops a second payout. SetUp has to come before a claim, since the id, amount and
 * kind are read from the stored copy.
 */
#include "live/ChildDealsOfTheDay.h"

#include <algorithm>
#include <string>

#include "live/DealsOfTheDay.h"
#include "live/LivePanel.h"
#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"
#include "profile/CatalogueKind.h"
#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using C = ChildDealsOfTheDay;
using S = ChildDealsOfTheDay::Settings;
const bool kRegistered = ComponentRegistrar<C>("ChildDealsOfTheDay")
                             .Field("tws", &C::settings, &S::tws)
                             .Field("objButtonClaim", &C::settings, &S::objButtonClaim)
                             .Field("objButtonADS", &C::settings, &S::objButtonADS)
                             .Field("objRewardCoin", &C::settings, &S::objRewardCoin)
                             .Field("objRewardSpecial", &C::settings, &S::objRewardSpecial)
                             .Field("objReceived", &C::settings, &S::objReceived)
                             .Field("labelNameReward", &C::settings, &S::labelNameReward)
                             .Field("labelRewardCoin", &C::settings, &S::labelRewardCoin)
                             .Field("imgRewardCoin", &C::settings, &S::imgRewardCoin)
                             .Field("imgRewardSpecial", &C::settings, &S::imgRewardSpecial)
                             .Field("spritesCoin", &C::settings, &S::spritesCoin)
                             .Method("GetReward", &C::GetReward)
                             .Register();

constexpr float kCoinIconScale = 0.8f;
constexpr float kMapPictureFit = 338.0f;
constexpr float kItemPictureFit = 220.0f;
// The coin labels count up once the pop-up's coins have flown.
constexpr float kCoinLabelDelaySeconds = 4.28f;

bool Owned(const Func& profile, CatalogueKind kind, int id) {
  const std::vector<int> ids = UnlockedIds(profile, kind);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}


}  // namespace

int CoinIconTier(int valueCoin) {
  constexpr int kTierTops[] = {600, 1200, 2200, 4800, 7000};
  int tier = 1;
  for (int top : kTierTops) {
    // The bounds are exclusive: 599 gives 1, 600 fails the first test and gives 2, and 7000 gets
    // past all five bounds and leaves the loop as 6.
    if (valueCoin < top) return tier;
    ++tier;
  }
  return tier;
}

Vec2 FitItemPicture(Vec2 natural, DailyType kind) {
  // A picture without a size is returned as it is, which also keeps the divisions below away from
  // zero.
  if (natural.x <= 0.0f || natural.y <= 0.0f) return natural;
  const float fit = kind == DailyType::Map ? kMapPictureFit : kItemPictureFit;
  Vec2 fitted(fit, natural.y * fit / natural.x);
  // For a non-map item of 100 x 200, fitting the width gives 220 x 440, which is too tall, so the
  // height rules and the result is 110 x 220. One of 200 x 100 stays at 220 x 110.
  if (fitted.y > fit) fitted = Vec2(natural.x * fit / natural.y, fit);
  return fitted;
}

bool ShowItemPicture(Picture& picture, const Sprite& sprite, DailyType kind) {
  picture.SetSprite(sprite);
  if (sprite.empty()) return false;
  picture.SetNativeSize();
  // SetNativeSize has to run first, because the fit takes its aspect ratio from the size delta
  // found here.
  if (auto* rect = picture.GetComponent<RectTransform>()) rect->SetSizeDelta(FitItemPicture(rect->sizeDelta(), kind));
  return true;
}

void ChildDealsOfTheDay::OnEnable() { PopInAfterSiblings(settings.tws.Get(), transform()); }

void ChildDealsOfTheDay::SetUp(const DataChildDealsOfTheDay& data, bool isClaimed) {
  dataChildDeals_ = data;
  DisplayUI(isClaimed);
}

void ChildDealsOfTheDay::DisplayUI(bool isClaimed) {
  // Empty for a deal that is not a catalogue item, which then counts as coins. Without a profile,
  // ownership is unknown and the item is shown.
  const std::optional<CatalogueKind> item = ItemKindOf(dataChildDeals_.dailyType);
  const Func* profile = world().GetService<Func>();
  // An item the player owns already pays its coins instead.
  isRewardCoin_ = !item || (profile && Owned(*profile, *item, dataChildDeals_.idReward));
  if (isRewardCoin_) {
    ShowCoins();
  } else {
    ShowItem();
  }
  ShowClaimed(isClaimed);
}

void ChildDealsOfTheDay::ShowCoins() {
  WriteLabel(settings.labelRewardCoin, std::to_string(dataChildDeals_.valueCoin));
  Show(settings.objRewardCoin, true);
  Show(settings.objRewardSpecial, false);
  Picture* icon = settings.imgRewardCoin.Get();
  if (icon == nullptr) return;
  const std::string name = "coin" + std::to_string(CoinIconTier(dataChildDeals_.valueCoin));
  const auto sprite = std::find_if(settings.spritesCoin.begin(), settings.spritesCoin.end(),
                                   [&name](const Sprite& s) { return s.name == name; });
  // The amount is already written at this point, so a missing icon leaves the old sprite in place
  // and the card still works.
  if (sprite == settings.spritesCoin.end()) {
    log::Warn("deals: no coin icon named {}", name);
    return;
  }
  icon->SetSprite(*sprite);
  icon->SetNativeSize();
  icon->transform().SetLocalScale(Vec3(kCoinIconScale, kCoinIconScale, 1.0f));
}

void ChildDealsOfTheDay::ShowItem() {
  WriteLabel(settings.labelNameReward, GameLanguage::getText(dataChildDeals_.nameReward));
  Show(settings.objRewardSpecial, true);
  Show(settings.objRewardCoin, false);
  Picture* picture = settings.imgRewardSpecial.Get();
  if (picture == nullptr) return;
  const DailyType kind = dataChildDeals_.dailyType;
  // ItemKindOf has a value here, because DisplayUI calls ShowItem only after finding one for the
  // same deal.
  const Sprite sprite = CatalogueUnlocksOf(world()).ItemSprite(*ItemKindOf(kind), dataChildDeals_.nameReward);
  if (!ShowItemPicture(*picture, sprite, kind)) log::Warn("deals: no picture of {}", dataChildDeals_.nameReward);
}

// Also sets claimed_ itself, so a card set up again with isClaimed false can be claimed again.
void ChildDealsOfTheDay::ShowClaimed(bool claimed) {
  claimed_ = claimed;
  Show(settings.objReceived, claimed);
  Show(settings.objButtonClaim, !claimed && dataChildDeals_.claimType == ClaimType::Free);
  Show(settings.objButtonADS, !claimed && dataChildDeals_.claimType == ClaimType::WatchADS);
}

void ChildDealsOfTheDay::GetReward() {
  if (claimed_) return;
  if (dataChildDeals_.claimType == ClaimType::Free) {
    PayReward();
    return;
  }
  // The card may be destroyed while the video plays, so the callback holds a Ref and looks the
  // card up again instead of capturing this.
  MainMenuOf(world()).RewardAds([self = Ref<ChildDealsOfTheDay>(this)] {
    if (ChildDealsOfTheDay* card = self.Get()) card->PayReward();
  });
}

void ChildDealsOfTheDay::PayReward() {
  // One claim per card, whichever button asked and however often.
  if (claimed_) return;
  // Marked and saved before paying, so a call that comes back in during the payout finds the card
  // already claimed.
  ShowClaimed(true);
  DealsOfTheDay::SaveDealsDayClaimed(world(), dataChildDeals_.ID);
  if (isRewardCoin_) {
    MainMenuCalls& menu = MainMenuOf(world());
    // The payout goes to SetCoin with a minus sign and to ShowPnlCoin with a plus: a 500-coin deal
    // calls SetCoin(-500) and ShowPnlCoin(500).
    menu.SetCoin(-dataChildDeals_.valueCoin, kCoinLabelDelaySeconds);
    menu.ShowPnlCoin(dataChildDeals_.valueCoin);
    return;
  }
  CatalogueUnlocksOf(world()).UnLockWithID(*ItemKindOf(dataChildDeals_.dailyType), dataChildDeals_.idReward);
}

}  // namespace bf
