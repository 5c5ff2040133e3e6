/*
 * Checks how much one finished run adds to a mission, for each kind of goal and for flip scores
 * that cannot be divided by.
 */
#include <gtest/gtest.h>

#include <limits>

#include "live/MissionProgress.h"

namespace bf {
namespace {

// The vehicle fields are zero without a vehicle; the rest is the same for both runs.
RunResult ARun(bool vehicle) {
  RunResult run;
  run.score = 7000;
  run.scores[static_cast<int>(ScoreEnum::Flip)] = 600;
  run.flipScore = 100.0f;
  run.airTime = 3.9f;
  run.boneBreaks = 12;
  run.hasVehicle = vehicle;
  run.vehicleBreaks = vehicle ? 5 : 0;
  run.topSpeed = vehicle ? 41 : 0;
  return run;
}

TEST(MissionProgress, EachGoalTakesItsOwnResult) {
  struct Case {
    GoalType goal;
    const char* part;
    bool vehicle;
    float added;
  };
  // Flips are the flip points divided by flipScore, 600 / 100 = 6, not the three flips made. Air
  // time loses its fraction, so 3.9 adds 3.
  for (const Case& c : std::vector<Case>{
           {GoalType::Score, "", true, 7000},
           {GoalType::ScoreWithoutVehicle, "", false, 7000},
           {GoalType::ScoreWithoutVehicle, "", true, 0},
           // Three flips at 100: 100 + 200 + 300 points.
           {GoalType::Flips, "", false, 6},
           {GoalType::Air, "", false, 3},
           {GoalType::VehicleParts, "", true, 5},
           {GoalType::VehicleParts, "", false, 0},
           {GoalType::Bones, "", false, 12},
           // A named bone counts as it breaks during the run.
           {GoalType::Bones, "Leg", false, 0},
           {GoalType::Velocity, "", true, 41},
       }) {
    EXPECT_FLOAT_EQ(RunProgress(c.goal, c.part, ARun(c.vehicle)), c.added)
        << GoalTypeName(c.goal) << " '" << c.part << "' vehicle " << c.vehicle;
  }
}

TEST(MissionProgress, FlipsAddNothingWithoutAFlipScoreOrAFiniteRatio) {
  // Zero and NaN give no finite ratio, and 600 divided by 1e-45f is too large for a float and
  // becomes infinite.
  for (float flipScore : {0.0f, std::numeric_limits<float>::quiet_NaN(), 1e-45f}) {
    RunResult run = ARun(false);
    run.flipScore = flipScore;
    EXPECT_EQ(RunProgress(GoalType::Flips, "", run), 0.0f) << flipScore;
  }
}

}  // namespace
}  // namespace bf
