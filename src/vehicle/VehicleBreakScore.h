#pragma once
// Points for a vehicle part torn off by the physics engine. Computed in double
// precision: break forces of heavy parts reach 1e10 and more, where single
// precision already loses whole points.
namespace bf {

struct VehicleBreakScore {
  // Burst strength of the crash particles, and the base of the points.
  double strength = 0.0;
  // round(100 x strength), ties to even, clamped to the int range.
  int points = 0;
};

// `breakForce` is what the engine reported when the joint broke (a force that
// is not finite counts as 0); `mass` is the part body's mass.
VehicleBreakScore ComputeVehicleBreakScore(double breakForce, double mass);

}  // namespace bf
