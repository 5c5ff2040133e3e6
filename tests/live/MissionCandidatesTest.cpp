/*
 * Checks the list of mission candidates and the draw made from it. The first test compares each
 * built list with a table, entry by entry, and gathers the targets seen over many rounds; the
 * second draws single missions and looks at which goals turn up and how often. Fixed seeds make
 * both repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "live/MissionCandidates.h"

namespace bf {
namespace {

// Each candidate's target is step * k + offset for a whole k in [kFrom, kTo).
struct Expected {
  GoalType goal;
  bool atOnce;
  int step, offset, kFrom, kTo;
  const char* part;
};

// The order of the rows is part of the check. Velocity runs from 10 * 1 + 10 = 20 to 10 * 10 + 10
// = 110, and the first Bones row from 4 * 1 - 3 = 1 to 4 * 9 - 3 = 33. The Spine row with kTo 2
// allows a single target, 2.
const Expected kTable[] = {
    {GoalType::Score, true, 2000, 0, 1, 11, ""},
    {GoalType::Score, false, 10000, 0, 1, 11, ""},
    {GoalType::ScoreWithoutVehicle, true, 2000, 0, 1, 11, ""},
    {GoalType::ScoreWithoutVehicle, false, 10000, 0, 1, 11, ""},
    {GoalType::Air, true, 1, 0, 2, 7, ""},
    {GoalType::Air, false, 5, 0, 1, 6, ""},
    {GoalType::Flips, true, 1, 0, 1, 6, ""},
    {GoalType::Flips, false, 3, 0, 1, 11, ""},
    {GoalType::VehicleParts, true, 1, 0, 1, 5, ""},
    {GoalType::VehicleParts, false, 10, 0, 1, 10, ""},
    {GoalType::Velocity, true, 10, 10, 1, 11, ""},
    {GoalType::Bones, true, 4, -3, 1, 10, ""},
    {GoalType::Bones, false, 20, 0, 1, 11, ""},
    {GoalType::Bones, true, 2, 0, 1, 6, "Leg"},
    {GoalType::Bones, false, 20, 0, 1, 6, "Leg"},
    {GoalType::Bones, true, 2, 0, 1, 6, "Arm"},
    {GoalType::Bones, false, 20, 0, 1, 6, "Arm"},
    {GoalType::Bones, true, 2, 0, 1, 2, "Spine"},
    {GoalType::Bones, false, 20, 0, 1, 6, "Spine"},
    {GoalType::Bones, true, 2, 0, 1, 6, "Head"},
    {GoalType::Bones, false, 20, 0, 1, 6, "Head"},
};

TEST(MissionCandidates, TwentyOneInOrderWithEveryTargetInItsRange) {
  RandomGenerator rng(3);
  std::vector<std::set<int>> seen(std::size(kTable));
  for (int round = 0; round < 400; ++round) {
    const std::vector<MissionListCon> list = BuildMissionCandidates(rng);
    ASSERT_EQ(list.size(), std::size(kTable));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Expected& e = kTable[i];
      EXPECT_EQ(list[i].Type, e.goal) << "candidate " << i + 1;
      EXPECT_EQ(list[i].IsOneTime, e.atOnce) << "candidate " << i + 1;
      EXPECT_EQ(list[i].NameBreak, e.part) << "candidate " << i + 1;
      // Integer division drops a remainder, so the next check multiplies back: a target of 2001
      // would give k = 1 and then fail against 2000.
      const int k = (list[i].EndMissionCount - e.offset) / e.step;
      EXPECT_EQ(list[i].EndMissionCount, e.step * k + e.offset) << "candidate " << i + 1;
      EXPECT_GE(k, e.kFrom) << "candidate " << i + 1;
      EXPECT_LT(k, e.kTo) << "candidate " << i + 1;
      seen[i].insert(k);
    }
  }
  // Every value of k comes up: the ranges are used whole, ends excluded.
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    // Each k was already checked to lie in its range, so the number of different values is enough
    // to prove that none is missing.
    EXPECT_EQ(static_cast<int>(seen[i].size()), kTable[i].kTo - kTable[i].kFrom) << "candidate " << i + 1;
  }
}

// Three rows need a vehicle, two VehicleParts and one Velocity, which leaves 18 of 21.
// ScoreWithoutVehicle is not among them.
TEST(MissionCandidates, VehicleGoalsOnlyOnceTheSecondVehicleIsUnlocked) {
  struct Case {
    int vehicles;
    bool vehicleGoalsDrawn;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    RandomGenerator rng(11);
    std::set<GoalType> goals;
    int bones = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
      const GoalType goal = DrawMission(rng, c.vehicles).Type;
      goals.insert(goal);
      if (goal == GoalType::Bones) ++bones;
    }
    EXPECT_EQ(goals.count(GoalType::VehicleParts) == 1, c.vehicleGoalsDrawn) << c.vehicles << " vehicles";
    EXPECT_EQ(goals.count(GoalType::Velocity) == 1, c.vehicleGoalsDrawn) << c.vehicles << " vehicles";
    // Ten of the candidates are bone goals: 10/21 of the draws, or 10/18 without the vehicle goals.
    const double expected = c.vehicleGoalsDrawn ? 10.0 / 21.0 : 10.0 / 18.0;
    // The two shares are about 0.476 and 0.556, so a tolerance of 0.03 still tells them apart.
    EXPECT_NEAR(static_cast<double>(bones) / kDraws, expected, 0.03) << c.vehicles << " vehicles";
  }
}

}  // namespace
}  // namespace bf
