/*
 * Shows one item card and unlocks its item after a video. Ownership is not stored on the card:
 * IsOwned reads it from the profile on each call, and the answer drives the two states in Display
 * and guards GetItem. The card redraws when enabled and after its own unlock, so an item unlocked
 * elsewhere shows as owned at the next enable.
 */
#include "live/ChildNoel.h"

#include <algorithm>
#include <vector>

#include "live/ChildDealsOfTheDay.h"
#include "live/LivePanel.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using C = ChildNoel;
using S = ChildNoel::Settings;
const bool kRegistered = ComponentRegistrar<C>("ChildNoel")
                             .Field("tws", &C::settings, &S::tws)
                             .Field("kind", &C::settings, &S::kind)
                             .Field("idReward", &C::settings, &S::idReward)
                             .Field("nameReward", &C::settings, &S::nameReward)
                             .Field("labelName", &C::settings, &S::labelName)
                             .Field("imgItem", &C::settings, &S::imgItem)
                             .Field("objButtonGet", &C::settings, &S::objButtonGet)
                             .Field("objOwned", &C::settings, &S::objOwned)
                             .Method("GetItem", &C::GetItem)
                             .Register();

}  // namespace

void ChildNoel::OnEnable() {
  Display();
  PopInAfterSiblings(settings.tws.Get(), transform());
}

bool ChildNoel::IsOwned() const {
  const std::optional<CatalogueKind> kind = ItemKindOf(settings.kind);
  const Func* profile = world().GetService<Func>();
  // A kind with no catalogue or a missing profile reads as not owned, so the get button is shown;
  // GetItem itself stops when there is no catalogue kind.
  if (!kind || profile == nullptr) return false;
  const std::vector<int> ids = UnlockedIds(*profile, *kind);
  return std::find(ids.begin(), ids.end(), settings.idReward) != ids.end();
}

void ChildNoel::Display() {
  WriteLabel(settings.labelName, settings.nameReward);
  const bool owned = IsOwned();
  Show(settings.objButtonGet, !owned);
  Show(settings.objOwned, owned);
  Picture* picture = settings.imgItem.Get();
  const std::optional<CatalogueKind> kind = ItemKindOf(settings.kind);
  if (picture == nullptr || !kind) return;
  ShowItemPicture(*picture, CatalogueUnlocksOf(world()).ItemSprite(*kind, settings.nameReward), settings.kind);
}

void ChildNoel::GetItem() {
  MainMenuCalls& menu = MainMenuOf(world());
  menu.ClickButton();
  const std::optional<CatalogueKind> kind = ItemKindOf(settings.kind);
  if (!kind || IsOwned()) return;
  menu.RewardAds([self = Ref<ChildNoel>(this)] {
    ChildNoel* card = self.Get();
    // Ownership is tested a second time because the item can have been unlocked while the video
    // ran. The kind was tested before the video was requested.
    if (card == nullptr || card->IsOwned()) return;
    CatalogueUnlocksOf(card->world()).UnLockWithID(*ItemKindOf(card->settings.kind), card->settings.idReward);
    card->Display();
  });
}

}  // namespace bf
