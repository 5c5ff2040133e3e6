/*
 * Builds a root object with a Vehicle over a box with a VehiclePart, and advances the whole world
 * by one step before returning.
 */
#include "VehicleKit.h"

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {

OnePartVehicle MakeVehicle(World& world, const Vec3& position) {
  OnePartVehicle out;
  GameObject* root = world.CreateGameObject("Vehicle");
  BoxSpec boxDesc;
  boxDesc.name = "chassis";
  boxDesc.position = position;
  boxDesc.size = Vec2(1.0f, 0.5f);
  boxDesc.layer = Layer::Vehicle;
  GameObject* chassis = MakeBox(world, boxDesc, &root->transform());
  out.part = chassis->AddComponent<VehiclePart>();
  out.pushBody = BodyOf(chassis);
  out.vehicle = root->AddComponent<Vehicle>();
  // The push body is the chassis's own rigid body, so a push on the vehicle shows in the speed of
  // its part.
  out.vehicle->settings._pushBody = Ref<Rigidbody>(out.pushBody);
  out.vehicle->settings._MoveForce = Vec2(300.0f, 0.0f);
  world.Tick(kStep);  // first frame: the vehicle gathers its parts
  return out;
}

}  // namespace bf::test
