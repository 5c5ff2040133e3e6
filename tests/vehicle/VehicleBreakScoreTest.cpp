/*
 * Feeds tables of force and mass to ComputeVehicleBreakScore and checks the strength and the
 * points it returns. Points are 100 x strength, rounded half to even and held within the int
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vehicle/VehicleBreakScore.h"

namespace bf {
namespace {

struct BreakCase {
  const char* what;
  double force;
  double mass;
  double strength;
  int points;
};

TEST(VehicleBreakScore, PointsFollowForceAndMass) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Strength is a quarter of the mass, plus 2 x (force / 1e7 - 110) once the force exceeds 1.1e9.
  // For 1.5e9 and mass 10 that is 80 + 2.5 = 82.5.
  const BreakCase cases[] = {
      {"everyday break: mass term only", 3500.0, 4.0, 1.0, 100},
      {"exactly 1.1e9 is still free", 1.1e9, 2.0, 0.5, 50},
      {"a tie rounds to even (12.5 -> 12)", 1000.0, 0.5, 0.125, 12},
      {"a tie rounds to even (37.5 -> 38)", 1000.0, 1.5, 0.375, 38},
      {"force above 1.1e9 adds two per 1e7", 1.2e9, 0.0, 20.0, 2000},
      {"force and mass add up", 1.5e9, 10.0, 82.5, 8250},
      // 2 x (123456.789 - 110) = 246693.578; single precision gets the hundredths wrong.
      {"large forces keep double precision", 1234567890000.0, 0.0, 246693.578, 24669358},
      {"infinite force counts as nothing", kInf, 2.0, 0.5, 50},
      {"NaN force counts as nothing", std::nan(""), 2.0, 0.5, 50},
      {"negative infinity counts as nothing", -kInf, 4.0, 1.0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const VehicleBreakScore score = ComputeVehicleBreakScore(c.force, c.mass);
    EXPECT_NEAR(score.strength, c.strength, 1e-6);
    EXPECT_EQ(score.points, c.points);
  }
}

TEST(VehicleBreakScore, PointsClampToTheIntRange) {
  // Only the points are clamped; the strength keeps its full size, about 2e23.
  const VehicleBreakScore huge = ComputeVehicleBreakScore(1e30, 1.0);
  EXPECT_GT(huge.strength, 1e20);
  EXPECT_EQ(huge.points, std::numeric_limits<int>::max());
  // The largest double is still finite, so unlike infinity it counts and ends at the clamp.
  const VehicleBreakScore finiteEdge = ComputeVehicleBreakScore(std::numeric_limits<double>::max(), 1.0);
  EXPECT_EQ(finiteEdge.points, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace bf
