#pragma once
// One mission a player can be given: its goal, whether it must be met within
// one run, its target, and for a bone goal the kind of bone ("" for any).
#include <string>
#include <utility>

#include "profile/GoalType.h"

namespace bf {

struct MissionListCon {
  MissionListCon(GoalType type, bool oneTime, int endMissionCount, std::string nameBreak)
      : Type(type), IsOneTime(oneTime), EndMissionCount(endMissionCount), NameBreak(std::move(nameBreak)) {}

  GoalType Type;
  bool IsOneTime;
  int EndMissionCount;
  std::string NameBreak;  // "", "Leg", "Arm", "Spine" or "Head": a body part's Desc
};

}  // namespace bf
