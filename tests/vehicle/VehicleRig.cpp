/*
 * Builds small physics scenes in code (ground, walls, boxes, wheels and a minimal vehicle) and
 * copies full vehicles from templates. MakeVehicle gets its chassis from MakeBox, and MakeWheel
 * needs a chassis that already has a Rigidbody, since it hinges the wheel to that body and copies
 * its kinematic state. The objects live in the fixture's world and are handed back for the test to
 * adjust before it steps.
 */
#include "VehicleRig.h"

#include "game/GroundMarker.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/VehicalWheel.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {

void VehicleRig::NoGravity() { PhysicsWorld::Of(world).SetGravity(Vec3(0.0f)); }

GameObject* VehicleRig::MakeGround(float width) {
  GameObject* ground = world.CreateGameObject("Ground");
  ground->SetLayer(Layer::Ground);
  // The box is 1 high, so its centre lies half of that below zero. Tests place wheels and vehicles
  // by this height, so size and position must change together.
  ground->transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
  ground->AddComponent<BoxCollider>()->SetSize(Vec3(width, 1.0f, 1.0f));
  ground->AddComponent<GroundMarker>();
  return ground;
}

GameObject* VehicleRig::MakeWall(float x, float height) {
  GameObject* wall = world.CreateGameObject("Wall");
  wall->SetLayer(Layer::Ground);
  // Half the thickness of 1 moves the centre behind the near face: x = 14 puts it at 14.5. Half
  // the height sets the base on y = 0.
  wall->transform().SetPosition(Vec3(x + 0.5f, height * 0.5f, 0.0f));
  wall->AddComponent<BoxCollider>()->SetSize(Vec3(1.0f, height, 1.0f));
  wall->AddComponent<GroundMarker>();
  return wall;
}

GameObject* VehicleRig::MakeBox(const char* name, Transform* parent, Vec3 position, Vec3 size, float mass,
                                bool kinematic) {
  GameObject* box = world.CreateGameObject(name, parent);
  box->SetLayer(Layer::Vehicle);
  // A world position even when there is a parent, which is why MakeVehicle can pass the root's own
  // position to centre the body on it.
  box->transform().SetPosition(position);
  auto* body = box->AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetIsKinematic(kinematic);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

VehicalWheel* VehicleRig::MakeWheel(const char* name, Transform* parent, GameObject& chassis, Vec3 position,
                                    float radius, float mass, float torque, float breakForce) {
  GameObject* object = world.CreateGameObject(name, parent);
  object->SetLayer(Layer::Vehicle);
  object->transform().SetPosition(position);
  auto* body = object->AddComponent<Rigidbody>();
  body->SetMass(mass);
  // Wheel and chassis are held or free together; a free wheel would pull at its hinge while the
  // chassis is still held.
  body->SetIsKinematic(chassis.GetComponent<Rigidbody>()->isKinematic());
  object->AddComponent<SphereCollider>()->SetRadius(radius);
  auto* hinge = object->AddComponent<HingeJoint>();
  hinge->SetConnectedBody(chassis.GetComponent<Rigidbody>());
  hinge->SetBreakForce(breakForce);
  auto* wheel = object->AddComponent<VehicalWheel>();
  wheel->_Torque = torque;
  return wheel;
}

Vehicle* VehicleRig::MakeVehicle(Vec3 position, float chassisMass, bool kinematic) {
  GameObject* root = world.CreateGameObject("Vehicle");
  root->transform().SetPosition(position);
  GameObject* body = MakeBox("Body", &root->transform(), position, Vec3(2.0f, 0.4f, 1.0f), chassisMass, kinematic);
  body->AddComponent<VehiclePart>();
  auto* vehicle = root->AddComponent<Vehicle>();
  vehicle->settings._MoveBody = body->GetComponent<Rigidbody>();
  vehicle->settings._pushBody = body->GetComponent<Rigidbody>();
  return vehicle;
}

Vehicle* VehicleRig::SpawnVehicle(const CatalogueVehicle& vehicle) {
  auto original = world.resources().LoadTemplate("Vehicle/" + vehicle.file);
  // A missing template, a failed copy or a copy without a Vehicle gives null, so tests assert on
  // the result before using it.
  if (!original) return nullptr;
  GameObject* copy = world.Instantiate(TemplateRef(original), Vec3(0.0f), QuatFromZ(0.0f));
  return copy != nullptr ? copy->GetComponent<Vehicle>() : nullptr;
}

// Finds the chassis by the name MakeVehicle gives it. The vehicle must have such a child, as the
// result is dereferenced at once.
GameObject& VehicleRig::Chassis(Vehicle& vehicle) { return vehicle.transform().Find("Body")->gameObject(); }

}  // namespace bf::test
