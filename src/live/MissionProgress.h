#pragma once
// What a finished run adds to the current mission's progress.
#include <string>

#include "profile/GoalType.h"
#include "run/RunResult.h"

namespace bf {

// Score: the run's score (runs without a vehicle only for ScoreWithoutVehicle);
// Flips: flip points over the stick man's flip score, 0 when that is 0 or the
// ratio is not finite; Air: whole seconds airborne; VehicleParts: parts broken
// off a vehicle; Bones on any bone: bone breaks (a named bone counts during
// the run instead, so 0 here); Velocity: the vehicle's top speed.
float RunProgress(GoalType goal, const std::string& bonePart, const RunResult& run);

}  // namespace bf
