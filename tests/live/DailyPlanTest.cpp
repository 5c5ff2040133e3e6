/*
 * Tests the planning of the seven-day reward against a profile kept in memory. MakeDailyPlan picks
 * the gift of day 7, CheckStoredPlan judges a saved list of days, and GiftAtClaim swaps a gift
 * that can no longer be given. The tests steer the choice through the unlocked ids they write to
 * the profile, since gifts come from what is still locked.
 */
#include <gtest/gtest.h>

#include <map>
#include <functional>

#include "live/DailyPlan.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"

namespace bf {
namespace {

// The game's catalogue with a fresh save and no catalogue screens: every item
// that is not seasonal is listed (the stick man, vehicle and prop of the
// Christmas season are not).
class Plan : public ::testing::Test {
 protected:
  Plan() {
    // The store is in place before Func is added, so the profile works on a save of its own in
    // memory.
    world_.SetService(SettingsStore::InMemory());
    profile_ = world_.CreateGameObject("Profile")->AddComponent<Func>();
  }
  const CatalogueUnlocks& screens() { return CatalogueUnlocksOf(world_); }
  // Unlocks every id of the kind, or all but `except`.
  void UnlockAll(CatalogueKind kind, std::optional<int> except = std::nullopt) {
    std::vector<int> ids;
    // Kinds do not share a first id: maps start at 1 and props at 0. The loop runs from first to
    // first + count - 1.
    const int first = FirstCatalogueId(kind);
    for (int id = first; id < first + CatalogueCount(*profile_, kind); ++id) {
      // An empty optional differs from every int, so without an exception no id is left out.
      if (id != except) ids.push_back(id);
    }
    StoreUnlockedIds(*profile_, kind, ids);
  }

  World world_;
  Func* profile_ = nullptr;
};

// Slot 0 is a filler, so that day n stands at index n and a full plan has eight entries.
std::vector<std::string> Days(const char* seventh) {
  return {"", "Coin", "Coin", "Coin", "Coin", "Coin", "Coin", seventh};
}

TEST_F(Plan, SixCoinDaysThenTheLowestLockedItemOfARandomKind) {
  // A new player owns map 1, prop 0, vehicle 0 (on foot) and stick man 1.
  const std::map<std::string, int> lowestLocked{{"Map", 2}, {"Prop", 1}, {"Vehicle", 1}, {"StickMan", 2}};
  std::map<std::string, int> drawn;
  // A fixed seed makes the 200 draws the same on each run, so the check that all four kinds appear
  // cannot fail by chance.
  RandomGenerator rng(5);
  for (int i = 0; i < 200; ++i) {
    const DailyPlan plan = MakeDailyPlan(*profile_, screens(), rng);
    ASSERT_EQ(plan.days.size(), 8u);
    // The expected list borrows the plan's own day 7, so this line checks the other slots; the
    // kind is checked next.
    EXPECT_EQ(plan.days, Days(plan.days[7].c_str()));
    ASSERT_EQ(lowestLocked.count(plan.days[7]), 1u) << plan.days[7];
    EXPECT_EQ(plan.giftId, lowestLocked.at(plan.days[7])) << plan.days[7];
    ++drawn[plan.days[7]];
  }
  EXPECT_EQ(drawn.size(), 4u) << "every item kind comes up";
}

TEST_F(Plan, OnlyKindsWithSomethingLeftQualifyAndNothingLeftMeansCoins) {
  UnlockAll(CatalogueKind::Map);
  UnlockAll(CatalogueKind::Prop);
  UnlockAll(CatalogueKind::Vehicle);
  // Stick man 4 is the one listed item still locked, so each draw has to give it.
  UnlockAll(CatalogueKind::StickMan, 4);
  RandomGenerator rng(9);
  for (int i = 0; i < 20; ++i) {
    const DailyPlan plan = MakeDailyPlan(*profile_, screens(), rng);
    EXPECT_EQ(plan.days[7], "StickMan");
    EXPECT_EQ(plan.giftId, 4);
  }
  UnlockAll(CatalogueKind::StickMan);
  const DailyPlan plan = MakeDailyPlan(*profile_, screens(), rng);
  EXPECT_EQ(plan.days, Days("Coin"));
  EXPECT_EQ(plan.giftId, 0);
}

TEST_F(Plan, StoredPlansAreCheckedBeforeUse) {
  struct Case {
    std::vector<std::string> days;
    StoredPlan state;
  };
  // The damaged lists show an unknown kind, too few entries, an item before day 7 and text in the
  // filler slot.
  for (const Case& c : std::vector<Case>{
           {{""}, StoredPlan::Missing},
           {Days("Vehicle"), StoredPlan::Valid},
           {Days("Coin"), StoredPlan::Valid},
           {Days("Hat"), StoredPlan::Damaged},
           {{"", "Coin", "Map"}, StoredPlan::Damaged},
           {{"", "Coin", "Coin", "Map", "Coin", "Coin", "Coin", "Prop"}, StoredPlan::Damaged},
           {{"x", "Coin", "Coin", "Coin", "Coin", "Coin", "Coin", "Prop"}, StoredPlan::Damaged},
       }) {
    EXPECT_EQ(CheckStoredPlan(c.days), c.state) << ::testing::PrintToString(c.days);
  }
}

TEST_F(Plan, AnOwnedOrUnlistedGiftIsReplacedAtTheClaim) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    DailyGift planned, paid;
  };
  const auto none = [] {};
  // A gift that cannot be given is replaced by the lowest locked item of its own kind: with maps 1
  // and 2 owned, map 2 becomes map 3. If the kind has nothing left, another is used, as vehicle 4
  // becomes map 2. Seasonal items do not count as left, so with nothing else locked the gift turns
  // into coins with id 0.
  for (const Case& c : std::vector<Case>{
           {"still locked", none, {DailyType::Map, 5}, {DailyType::Map, 5}},
           {"owned since", [&] { StoreUnlockedIds(*profile_, CatalogueKind::Map, {1, 2}); },
            {DailyType::Map, 2}, {DailyType::Map, 3}},
           {"out of season", none, {DailyType::StickMan, 10}, {DailyType::StickMan, 2}},
           {"its kind all owned", [&] { UnlockAll(CatalogueKind::Vehicle); }, {DailyType::Vehicle, 4},
            {DailyType::Map, 2}},
           {"only the seasonal left", [&] {
              UnlockAll(CatalogueKind::Map);
              UnlockAll(CatalogueKind::Prop, 3);
              UnlockAll(CatalogueKind::Vehicle, 19);
              UnlockAll(CatalogueKind::StickMan, 10);
            },
            {DailyType::Prop, 3}, {DailyType::Coin, 0}},
           {"coins stay coins", none, {DailyType::Coin, 0}, {DailyType::Coin, 0}},
       }) {
    // The cases share one profile, so each starts again from the first id of each kind; otherwise
    // unlocks of the case before would carry over.
    for (CatalogueKind kind : {CatalogueKind::Map, CatalogueKind::Prop, CatalogueKind::Vehicle, CatalogueKind::StickMan}) {
      StoreUnlockedIds(*profile_, kind, {FirstCatalogueId(kind)});
    }
    c.setUp();
    const DailyGift paid = GiftAtClaim(*profile_, screens(), c.planned);
    EXPECT_EQ(paid.type, c.paid.type) << c.name;
    EXPECT_EQ(paid.id, c.paid.id) << c.name;
  }
}

}  // namespace
}  // namespace bf
