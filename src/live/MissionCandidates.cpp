/*
 * Builds the list of possible missions, each with a freshly drawn target, and picks one entry from
 * it. DrawMission rebuilds the whole list for each call, so one mission costs 21 target draws plus
 * at least one index draw. Adding, removing or reordering entries therefore changes what the same
 * stream yields afterwards.
 */
#include "live/MissionCandidates.h"

namespace bf {

std::vector<MissionListCon> BuildMissionCandidates(RandomGenerator& rng) {
  // Each target is drawn in list order: the order of the draws is part of what a seed replays.
  auto k = [&rng](int from, int to) { return rng.Range(from, to); };
  std::vector<MissionListCon> list;
  list.reserve(21);
  list.emplace_back(GoalType::Score, true, 2000 * k(1, 11), "");
  list.emplace_back(GoalType::Score, false, 10000 * k(1, 11), "");
  list.emplace_back(GoalType::ScoreWithoutVehicle, true, 2000 * k(1, 11), "");
  list.emplace_back(GoalType::ScoreWithoutVehicle, false, 10000 * k(1, 11), "");
  list.emplace_back(GoalType::Air, true, k(2, 7), "");
  list.emplace_back(GoalType::Air, false, 5 * k(1, 6), "");
  list.emplace_back(GoalType::Flips, true, k(1, 6), "");
  list.emplace_back(GoalType::Flips, false, 3 * k(1, 11), "");
  list.emplace_back(GoalType::VehicleParts, true, k(1, 5), "");
  list.emplace_back(GoalType::VehicleParts, false, 10 * k(1, 10), "");
  // k runs from 1 to 10 because the upper bound is left out, so the target lies between 20 and
  // 110.
  list.emplace_back(GoalType::Velocity, true, 10 * k(1, 11) + 10, "");
  list.emplace_back(GoalType::Bones, true, 4 * k(1, 10) - 3, "");
  list.emplace_back(GoalType::Bones, false, 20 * k(1, 11), "");
  struct NamedBone {
    const char* part;
    int atOnceKEnd;  // the spine's k is drawn from [1, 2): its at-once target is always 2
  };
  // Two entries for each of four parts add 8 to the 13 above, which fills the 21 reserved places.
  for (const NamedBone bone : {NamedBone{"Leg", 6}, NamedBone{"Arm", 6}, NamedBone{"Spine", 2}, NamedBone{"Head", 6}}) {
    list.emplace_back(GoalType::Bones, true, 2 * k(1, bone.atOnceKEnd), bone.part);
    list.emplace_back(GoalType::Bones, false, 20 * k(1, 6), bone.part);
  }
  return list;
}

MissionListCon DrawMission(RandomGenerator& rng, int vehiclesUnlocked) {
  const std::vector<MissionListCon> list = BuildMissionCandidates(rng);
  const auto needsVehicle = [](GoalType goal) { return goal == GoalType::VehicleParts || goal == GoalType::Velocity; };
  int index = rng.Range(0, static_cast<int>(list.size()));
  while (vehiclesUnlocked <= 1 && needsVehicle(list[index].Type)) index = rng.Range(0, static_cast<int>(list.size()));
  return list[index];
}

}  // namespace bf
