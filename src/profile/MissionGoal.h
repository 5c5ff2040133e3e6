#pragma once
// What body parts and vehicles need to know of the current mission, without
// reaching up into the mission screens: the goal, its target, the body part a
// bone mission names, and the progress kept in "MissionSaveCurrentCount".
// The missions feature installs its tracker per world; until it does (and
// after its owner is gone) the world reports no mission.
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "profile/GoalType.h"

namespace bf {

class MissionGoal {
 public:
  virtual ~MissionGoal() = default;
  // None while no mission runs.
  virtual std::optional<GoalType> CurrentGoal() const = 0;
  virtual float GoalValue() const = 0;
  // "Leg", "Arm", "Spine", "Head", or "" for a mission on any bone.
  virtual std::string BonePart() const = 0;
  virtual float Progress() const = 0;
  virtual void AddProgress(float amount) = 0;
};

// The current world's mission goal.
MissionGoal& CurrentMissionGoal();
// Makes `goal` the world's mission goal while `owner` exists.
void InstallMissionGoal(Object& owner, MissionGoal& goal);

}  // namespace bf
