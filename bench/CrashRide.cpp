/*
 * Sets up a crash in the order callers need: ground, then a vehicle, rider and wall at each start
 * point, then pose and launch for all riders at once. PlaceRider never ticks the world, and
 * PoseAndLaunch returns right after the launch forces, so the crash itself plays out in the
 * caller's ticks.
 */
#include "CrashRide.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "ragdoll/StickMan.h"
#include "vehicle/Vehicle.h"

namespace bf::bench {
namespace {

// Stands in for the map's ground marker, which the ground test knows by its base name.
class BenchGround : public Component {};
const bool kRegistered = ComponentRegistrar<BenchGround>("VehicleBenchGround").Base("Ground").Register();

}  // namespace

void AddGround(World& world, const char* name, Vec3 center, Vec3 size) {
  GameObject* block = world.CreateGameObject(name);
  block->SetLayer(Layer::Ground);
  block->transform().SetPosition(center);
  block->AddComponent<BoxCollider>()->SetSize(size);
  block->AddComponent<BenchGround>();
}

Rider PlaceRider(World& world, const Ride& ride, float originX) {
  // The wall is one unit thick, so a centre at 14.5 puts its near face at 14; 6 high and centred
  // at 3, it stands from y = 0 to y = 6.
  AddGround(world, "Wall", Vec3(originX + 14.5f, 3.0f, 0.0f), Vec3(1.0f, 6.0f, 1.0f));
  Resources& resources = world.resources();
  const Vec3 at(originX, 0.0f, 0.0f);
  GameObject* car = world.Instantiate(TemplateRef(resources.LoadTemplate("Vehicle/" + ride.file)), at, QuatFromZ(0.0f));
  GameObject* body =
      world.Instantiate(TemplateRef(resources.LoadTemplate("StickMan/Stickman")), at, QuatFromZ(0.0f));
  Rider rider{body->GetComponent<StickMan>(), car->GetComponent<Vehicle>(), ride.riderPose};
  rider.man->_IsUseHolderFoot = rider.vehicle->settings._IsUseHolderFoot;
  return rider;
}

void PoseAndLaunch(World& world, std::vector<Rider>& riders) {
  world.Tick(kFrame);
  for (Rider& rider : riders) rider.man->SetPose(rider.pose);
  // These 20 ticks are shared by all riders; ticking inside the loop above would let the first
  // rider settle longer than the last.
  for (int i = 0; i < 20; ++i) world.Tick(kFrame);
  for (Rider& rider : riders) {
    rider.man->_AddArowForce(1.0f);
    rider.vehicle->AddForce(1.0f);
  }
}

}  // namespace bf::bench
