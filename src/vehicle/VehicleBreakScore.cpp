/*
 * Converts a joint's break force and the part's mass into a particle strength and whole points.
 */
#include "vehicle/VehicleBreakScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Math.h"

namespace bf {

namespace {
// Forces up to 1.1e9 score nothing beyond the mass term.
constexpr double kForceUnit = 10'000'000.0;
constexpr double kFreeForceUnits = 110.0;
constexpr double kMassWeight = 0.25;
}  // namespace

VehicleBreakScore ComputeVehicleBreakScore(double breakForce, double mass) {
  if (!std::isfinite(breakForce)) breakForce = 0.0;
  if (!std::isfinite(mass)) mass = 0.0;
  VehicleBreakScore score;
  // A force of 1.2e9 with mass 4 gives 2 * (120 - 110) + 0.25 * 4 = 21, hence 2100 points.
  score.strength = 2.0 * std::max(breakForce / kForceUnit - kFreeForceUnits, 0.0) + kMassWeight * mass;
  const double raw = 100.0 * score.strength;
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
  // Clamped while still a double, so a huge force cannot overflow the int.
  score.points = RoundHalfEven(std::clamp(raw, kMin, kMax));
  return score;
}

}  // namespace bf
