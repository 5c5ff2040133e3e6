#pragma once
// The test world with flat ground and builders for the bodies, wheels and
// vehicles of the vehicle tests, made in code or copied from templates.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "support/CatalogueVehicles.h"
#include "support/TestWorld.h"

namespace bf {

class HingeJoint;
class Vehicle;
class VehicalWheel;
class VehiclePart;

namespace test {

class VehicleRig : public ::testing::Test {
 protected:
  static constexpr float kStep = TestWorld::kStep;

  // Runs frames until `steps` physics steps have run, one at a time.
  void Step(int steps = 1) { world.PhysicsSteps(steps); }
  void NoGravity();
  // A static box whose object carries the ground marker; top face at y = 0.
  GameObject* MakeGround(float width = 400.0f);
  // A static wall of ground standing on the ground, its near face at x.
  GameObject* MakeWall(float x, float height = 6.0f);
  // A box body on the vehicle layer.
  GameObject* MakeBox(const char* name, Transform* parent, Vec3 position, Vec3 size, float mass, bool kinematic);
  // A wheel on a hinge to `chassis` at `position`.
  VehicalWheel* MakeWheel(const char* name, Transform* parent, GameObject& chassis, Vec3 position, float radius,
                          float mass, float torque, float breakForce);
  // A root with a Vehicle and a chassis "Body" that is both move and push body.
  Vehicle* MakeVehicle(Vec3 position, float chassisMass, bool kinematic = true);
  GameObject& Chassis(Vehicle& vehicle);
  // A copy of the vehicle's template at the origin.
  Vehicle* SpawnVehicle(const CatalogueVehicle& vehicle);

  TestWorld world{WorldOptions{7u, {}}};
  RunEventsStandIn& run = world.run;
};

}  // namespace test
}  // namespace bf
