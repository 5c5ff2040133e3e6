/*
 * Checks the English sentences built from a goal, its target and its body part, and the
 * "progress/target" text shown beside a bar.
 */
#include <gtest/gtest.h>

#include "live/MissionText.h"
#include "localization/GameLanguage.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace bf {
namespace {

// The English language file of the game.
class MissionWords : public ::testing::Test {
 protected:
  // The fresh store names no language, and an absent setting is read as English.
  MissionWords() { world_.SetService(SettingsStore::InMemory()); }
  World world_;
};

// The at-once flag adds "in one run" at the end of the sentence, and a body part stored as "Leg"
// appears in lower case before the noun.
TEST_F(MissionWords, VerbTargetNounAndInOneRun) {
  struct Case {
    GoalType goal;
    bool atOnce;
    float target;
    const char* part;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {GoalType::Score, true, 8000, "", "Get 8000 points in one run"},
           {GoalType::Score, false, 20000, "", "Get 20000 points"},
           {GoalType::ScoreWithoutVehicle, false, 10000, "", "Get 10000 points without a vehicle"},
           {GoalType::Flips, true, 5, "", "Do 5 flips in one run"},
           {GoalType::Air, false, 15, "", "Stay airborne for 15 seconds"},
           {GoalType::VehicleParts, true, 4, "", "Break 4 vehicle parts in one run"},
           {GoalType::Velocity, true, 50, "", "Reach 50 km/h in one run"},
           {GoalType::Bones, false, 40, "Leg", "Break 40 leg bones"},
           {GoalType::Bones, true, 2, "Spine", "Break 2 spine bones in one run"},
           // No word for any bone: two spaces before the noun.
           {GoalType::Bones, false, 20, "", "Break 20  bones"},
       }) {
    EXPECT_EQ(MissionText(c.goal, c.atOnce, c.target, c.part), c.text);
  }
}

// Whole numbers print without a decimal point, a half keeps its digit, and 100000 must not turn
// into exponent form.
TEST_F(MissionWords, CountsAreShortestReals) {
  EXPECT_EQ(MissionCountText(7000, 8000), "7000/8000");
  EXPECT_EQ(MissionCountText(0.5f, 3), "0.5/3");
  EXPECT_EQ(MissionCountText(0, 100000), "0/100000");
}

}  // namespace
}  // namespace bf
