#pragma once
// A small headless world with real physics for the vehicle tests: a stand-in
// run controller that records scores, flat ground, and builders for bodies,
// wheels and vehicles made in code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/RunEvents.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

class HingeJoint;
class Vehicle;
class VehicalWheel;
class VehiclePart;

namespace test {

struct ScoreRecord {
  int amount;
  ScoreEnum type;
  const Object* source;
};

class RunStandIn final : public RunEvents {
 public:
  bool showcase = false;
  int vehicleMission = 0;
  std::vector<ScoreRecord> scores;

  bool IsShowcase() const override { return showcase; }
  bool IsStartGame() const override { return true; }
  void AddScore(int amount, ScoreEnum type, const Object* source) override { scores.push_back({amount, type, source}); }
  void StickManAtRest(const StickMan&) override {}
  void StickManMoving(const StickMan&) override {}
  void EnableEject(bool) override {}
  void ChangeSlowTime() override {}
  StickMan* CurrentStickMan() const override { return nullptr; }
  int VehicleMission() const override { return vehicleMission; }
  void SetVehicleMission(int speed) override { vehicleMission = speed; }
  void GetPosiSetProp(PropHolder&) override {}
};

// A vehicle of the catalogue: its template is Vehicle/<name without spaces>.
struct CatalogueVehicle {
  int id;
  std::string name;
  std::string file;
  std::string riderPose;  // the stick man's pose the vehicle is built around
};
void PrintTo(const CatalogueVehicle& vehicle, std::ostream* out);
// Every vehicle of Data/VehicleShop (on foot left out).
std::vector<CatalogueVehicle> CatalogueVehicles();

class VehicleRig : public ::testing::Test {
 protected:
  VehicleRig();
  ~VehicleRig() override;

  static constexpr float kStep = 1.0f / 60.0f;

  // Runs frames until `steps` physics steps have run, one at a time.
  void Step(int steps = 1);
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

  World world;
  RunStandIn run;
};

}  // namespace test
}  // namespace bf
