/*
 * Checks the access point through which game code reads and advances the running mission.
 * CurrentMissionGoal() returns a usable object even when no tracker is installed, so callers need
 * no null check. InstallMissionGoal puts a tracker behind it, and the tracker stops answering once
 * the object that owns it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "profile/MissionGoal.h"

namespace bf {
namespace {

// A tracker in the shape the missions feature will give it.
class BoneMission : public Component, public MissionGoal {
 public:
  std::optional<GoalType> CurrentGoal() const override { return GoalType::Bones; }
  float GoalValue() const override { return 20.0f; }
  std::string BonePart() const override { return "Leg"; }
  float Progress() const override { return progress; }
  void AddProgress(float amount) override { progress += amount; }
  // Public so the test can see that a call through CurrentMissionGoal() reached this very object.
  float progress = 0.0f;
};

TEST(MissionGoal, NoMissionRunsUntilATrackerIsInstalled) {
  World world;
  MissionGoal& goal = CurrentMissionGoal();
  EXPECT_FALSE(goal.CurrentGoal().has_value());
  EXPECT_EQ(goal.GoalValue(), 0.0f);
  EXPECT_EQ(goal.BonePart(), "");
  // Without a tracker the added amount is dropped, so progress stays at 0.
  goal.AddProgress(1.0f);
  EXPECT_EQ(goal.Progress(), 0.0f);
}

TEST(MissionGoal, TheInstalledTrackerAnswersWhileItsOwnerLives) {
  World world;
  GameObject* missions = world.CreateGameObject("Missions");
  auto* tracker = missions->AddComponent<BoneMission>();
  // The same object is passed twice, as the component whose lifetime counts and as the goal that
  // answers.
  InstallMissionGoal(*tracker, *tracker);

  EXPECT_EQ(CurrentMissionGoal().CurrentGoal(), GoalType::Bones);
  EXPECT_EQ(CurrentMissionGoal().BonePart(), "Leg");
  CurrentMissionGoal().AddProgress(1.0f);
  EXPECT_EQ(tracker->progress, 1.0f);

  world.Destroy(missions);
  // The result is checked after a tick has followed Destroy.
  world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(CurrentMissionGoal().CurrentGoal().has_value());
}

TEST(GoalType, NamesMatchExactlyInValueOrder) {
  EXPECT_EQ(GoalTypeName(GoalType::ScoreWithoutVehicle), "ScoreWithoutVehicle");
  EXPECT_EQ(GoalTypeFromName("VehicleParts"), GoalType::VehicleParts);
  EXPECT_EQ(GoalTypeFromName("Velocity"), GoalType::Velocity);
  // Matching is case-sensitive, and an unknown or empty name gives no value instead of a default
  // type.
  EXPECT_FALSE(GoalTypeFromName("bones").has_value());
  EXPECT_FALSE(GoalTypeFromName("").has_value());
}

}  // namespace
}  // namespace bf
