/*
 * Turns the result of a finished run into one number in the unit of the mission's goal, which
 * MissionSet then adds to the stored progress. It reads only its arguments and keeps no state.
 */
#include "live/MissionProgress.h"

#include <cmath>

#include "platform/core/Math.h"

namespace bf {

float RunProgress(GoalType goal, const std::string& bonePart, const RunResult& run) {
  switch (goal) {
    case GoalType::Score:
      return static_cast<float>(run.score);
    case GoalType::ScoreWithoutVehicle:
      return run.hasVehicle ? 0.0f : static_cast<float>(run.score);
    case GoalType::Flips: {
      if (run.flipScore == 0.0f) return 0.0f;
      // The quotient keeps its fraction: 250 flip points at a flip score of 100 count as 2.5
      // flips.
      const float flips = static_cast<float>(run.Points(ScoreEnum::Flip)) / run.flipScore;
      return std::isfinite(flips) ? flips : 0.0f;
    }
    case GoalType::Air:
      return static_cast<float>(TruncToInt(run.airTime));
    case GoalType::VehicleParts:
      return run.hasVehicle ? static_cast<float>(run.vehicleBreaks) : 0.0f;
    case GoalType::Bones:
      return bonePart.empty() ? static_cast<float>(run.boneBreaks) : 0.0f;
    case GoalType::Velocity:
      return static_cast<float>(run.topSpeed);
  }
  return 0.0f;
}

}  // namespace bf
