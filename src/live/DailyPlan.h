#pragma once
// The seven-day plan of the daily reward and its day-7 gift.
//
// The plan, stored under "DailyReward", is "" then "Coin" for days 1 to 6,
// then the kind of day 7: an item kind the player has not all unlocked yet,
// or "Coin" when everything is. The gift's id is stored under "DaillyIdGift".
#include <string>
#include <vector>

#include "live/DailyType.h"
#include "platform/core/Random.h"

namespace bf {

class CatalogueUnlocks;
class Func;

inline constexpr int kDailyDays = 7;

struct DailyPlan {
  std::vector<std::string> days;  // element d is the kind of day d; element 0 is ""
  int giftId = 0;
};

// A kind qualifies while its unlock list is shorter than its count (the prop
// screen's slots for props); one is picked at random among those, and the
// gift is its lowest id not unlocked (0 if every id is). Coin and 0 when none qualifies.
DailyPlan MakeDailyPlan(const Func& profile, const CatalogueUnlocks& screens, RandomGenerator& rng);

enum class StoredPlan { Missing, Valid, Damaged };
// What was read back from "DailyReward": one empty element is no plan; a plan
// of another length or with unknown kinds is damaged.
StoredPlan CheckStoredPlan(const std::vector<std::string>& days);

// The kind of day `day` (1 to 7) of a plan; Coin for a name that matches none.
DailyType KindOfDay(const std::vector<std::string>& days, int day);

struct DailyGift {
  DailyType type = DailyType::Coin;
  int id = 0;
};

// The gift paid at the claim of day 7: the planned item while it is locked
// and listed on the catalogue screens, else the lowest locked, listed id of
// the same kind, else of the other kinds in order, else coins.
DailyGift GiftAtClaim(const Func& profile, const CatalogueUnlocks& screens, DailyGift planned);

}  // namespace bf
