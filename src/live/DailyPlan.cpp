/*
 * Works out what the seven days pay, checks a plan read back from storage and settles the day-7
 * gift. MakeDailyPlan looks for an item kind with something still locked and names its lowest
 * locked id. GiftAtClaim looks at the unlocks again, because they may have changed since the plan
 * was made, and it also asks that the item is listed. Nothing here keeps state or saves, so
 * storing the plan and the gift id is left to the caller.
 */
#include "live/DailyPlan.h"

#include <algorithm>

#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"

namespace bf {

namespace {

// The order counts: GiftAtClaim tries the kinds in it. Coin must stay out, since ItemKindOf has no
// value for it and its result is dereferenced for each of these.
constexpr DailyType kItemKinds[] = {DailyType::Map, DailyType::Prop, DailyType::Vehicle, DailyType::StickMan};

// How many items of the kind the screens can offer: the prop screen's slots for props.
int ItemTotal(const Func& profile, const CatalogueUnlocks& screens, CatalogueKind kind) {
  return kind == CatalogueKind::Prop ? screens.PropSlotCount() : CatalogueCount(profile, kind);
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The lowest id of the kind that passes `wanted`, if any.
template <class Wanted>
std::optional<int> LowestId(const Func& profile, const CatalogueUnlocks& screens, CatalogueKind kind, Wanted wanted) {
  const int first = FirstCatalogueId(kind);
  const int total = ItemTotal(profile, screens, kind);
  // Ids of a kind are taken as one unbroken run: a first id of 1 and a total of 3 tries 1, 2 and
  // 3.
  for (int id = first; id < first + total; ++id) {
    if (wanted(id)) return id;
  }
  return std::nullopt;
}

std::optional<int> LowestLockedListed(const Func& profile, const CatalogueUnlocks& screens, CatalogueKind kind) {
  const std::vector<int> unlocked = UnlockedIds(profile, kind);
  return LowestId(profile, screens, kind,
                  [&](int id) { return !Contains(unlocked, id) && screens.IsListed(kind, id); });
}

}  // namespace

DailyPlan MakeDailyPlan(const Func& profile, const CatalogueUnlocks& screens, RandomGenerator& rng) {
  DailyPlan plan;
  // The empty element 0 lets a day number index the list directly; CheckStoredPlan refuses a plan
  // without it.
  plan.days.emplace_back();
  for (int day = 1; day < kDailyDays; ++day) plan.days.emplace_back(DailyTypeName(DailyType::Coin));

  std::vector<DailyType> candidates(std::begin(kItemKinds), std::end(kItemKinds));
  DailyType gift = DailyType::Coin;
  while (!candidates.empty()) {
    const int pick = rng.Range(0, static_cast<int>(candidates.size()));
    const CatalogueKind kind = *ItemKindOf(candidates[pick]);
    const std::vector<int> unlocked = UnlockedIds(profile, kind);
    // A list shorter than the total must leave an id of the range out: with ids 1 to 3 and {1, 3}
    // unlocked, the gift is 2.
    if (static_cast<int>(unlocked.size()) < ItemTotal(profile, screens, kind)) {
      gift = candidates[pick];
      plan.giftId = LowestId(profile, screens, kind, [&](int id) { return !Contains(unlocked, id); }).value_or(0);
      break;
    }
    // A kind with nothing left is dropped before the next pick, so the loop ends after four picks
    // at most, and gift stays Coin if none qualified.
    candidates.erase(candidates.begin() + pick);
  }
  plan.days.emplace_back(DailyTypeName(gift));
  return plan;
}

StoredPlan CheckStoredPlan(const std::vector<std::string>& days) {
  if (days.size() == 1 && days[0].empty()) return StoredPlan::Missing;
  // The length is tested first, so days[0] is not touched when the list is empty; such a list
  // counts as damaged, not missing.
  if (days.size() != kDailyDays + 1 || !days[0].empty()) return StoredPlan::Damaged;
  for (std::size_t day = 1; day < days.size(); ++day) {
    const std::optional<DailyType> kind = DailyTypeFromName(days[day]);
    // Days 1 to 6 always pay coins.
    if (!kind || (day < kDailyDays && *kind != DailyType::Coin)) return StoredPlan::Damaged;
  }
  return StoredPlan::Valid;
}

DailyType KindOfDay(const std::vector<std::string>& days, int day) {
  if (day < 0 || day >= static_cast<int>(days.size())) return DailyType::Coin;
  return DailyTypeFromName(days[day]).value_or(DailyType::Coin);
}

DailyGift GiftAtClaim(const Func& profile, const CatalogueUnlocks& screens, DailyGift planned) {
  const std::optional<CatalogueKind> plannedKind = ItemKindOf(planned.type);
  if (!plannedKind) return planned;
  const std::vector<int> unlocked = UnlockedIds(profile, *plannedKind);
  if (!Contains(unlocked, planned.id) && screens.IsListed(*plannedKind, planned.id)) return planned;
  // The planned kind goes first and is skipped below, so a planned Vehicle gives Vehicle, Map,
  // Prop, StickMan.
  std::vector<DailyType> order{planned.type};
  for (DailyType type : kItemKinds) {
    if (type != planned.type) order.push_back(type);
  }
  for (DailyType type : order) {
    if (const std::optional<int> id = LowestLockedListed(profile, screens, *ItemKindOf(type))) return {type, *id};
  }
  return {DailyType::Coin, 0};
}

}  // namespace bf
