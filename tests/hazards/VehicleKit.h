#pragma once
// A vehicle of one part for hazard tests: a box with a VehiclePart whose
// vehicle has a separate push body.
#include "HazardTestKit.h"

namespace bf {

class Vehicle;
class VehiclePart;

namespace test {

struct OnePartVehicle {
  Vehicle* vehicle = nullptr;
  VehiclePart* part = nullptr;
  Rigidbody* pushBody = nullptr;
};

// Awake and started (after one frame) at `position`.
OnePartVehicle MakeVehicle(World& world, const Vec3& position);

}  // namespace test
}  // namespace bf
