// Every vehicle template of the catalogue, launched for real on flat ground.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "VehicleRig.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {
namespace {

// Each test below runs once per catalogue vehicle. The fixture, and the world in it, is new for
// every run, so each test makes its own ground and spawns its own vehicle.
class VehicleTemplate : public VehicleRig, public ::testing::WithParamInterface<CatalogueVehicle> {
 protected:
  Vehicle* Spawn() { return SpawnVehicle(GetParam()); }

  // Asserted before distances are compared: a simulation that blows up leaves NaN or infinity, and
  // the checks after it would then fail with misleading messages or even pass. Empty entries are
  // skipped.
  static bool AllFinite(const Vehicle& vehicle) {
    for (const auto& part : vehicle._AllPart) {
      if (!part) continue;
      const Vec3 p = part->transform().position();
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
  }

  static float TiltDegrees(const Transform& t) {
    // An angle may be reported as 350 for a lean of 10 degrees the other way. Folding it into -180
    // to 180 gives -10, and so a tilt of 10.
    float z = t.eulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z < -180.0f) z += 360.0f;
    return std::fabs(z);
  }
};

// Searches depth first and stops at the first match; the name of t itself is not compared.
bool HasDescendant(const Transform& t, const std::string& name) {
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform& child = *t.GetChild(i);
    if (child.gameObject().name() == name || HasDescendant(child, name)) return true;
  }
  return false;
}

TEST(VehicleTemplates, EveryCatalogueVehicleHasATemplateWithItsId) {
  const auto vehicles = CatalogueVehicles();
  // Without a fixed count, a catalogue that came back short or empty would pass the loop below
  // unnoticed.
  ASSERT_EQ(vehicles.size(), 19u);
  // One world holds all the copies. It is never stepped, so they cannot push each other around.
  World world;
  for (const auto& v : vehicles) {
    SCOPED_TRACE(v.name);
    auto original = world.resources().LoadTemplate("Vehicle/" + v.file);
    ASSERT_TRUE(original);
    GameObject* copy = world.Instantiate(TemplateRef(original));
    ASSERT_NE(copy, nullptr);
    auto* vehicle = copy->GetComponent<Vehicle>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->settings.ID, v.id);
    EXPECT_EQ(copy->name(), v.name);
    EXPECT_TRUE(vehicle->settings._MoveBody);
    EXPECT_TRUE(vehicle->settings._pushBody);
    EXPECT_FALSE(copy->GetComponentsInChildren<VehiclePart>().empty());
    EXPECT_TRUE(HasDescendant(copy->transform(), vehicle->settings._IsUseHolderFoot ? "GripFoot" : "GripHand"))
        << "grip markers for the stick man";
  }
}

TEST_P(VehicleTemplate, StandsStillThenDrivesForwardIntactOnAGentleLaunch) {
  MakeGround();
  Vehicle* vehicle = Spawn();
  ASSERT_NE(vehicle, nullptr);
  Step(30);
  Transform& body = vehicle->settings._MoveBody->transform();
  // Taken after the 30 waiting steps, so the distance below measures the launch alone.
  const Vec3 start = body.position();
  EXPECT_NEAR(vehicle->settings._MoveBody->velocity().x, 0.0f, 1e-6f) << "nothing moves before the launch";

  // Zero is the weakest launch, not the absence of one: the vehicle still has to cover more than 3
  // units.
  vehicle->AddForce(0.0f);
  float worstTilt = 0.0f;
  for (int i = 0; i < 180; ++i) {
    Step();
    // Tracked at every step, because a vehicle could tip over and be upright again by the end.
    worstTilt = std::max(worstTilt, TiltDegrees(body));
  }
  ASSERT_TRUE(AllFinite(*vehicle));
  EXPECT_GT(body.position().x - start.x, 3.0f) << "drives forward along +x";
  EXPECT_LT(std::fabs(body.position().y - start.y), 1.0f) << "stays on the ground";
  EXPECT_LT(worstTilt, 45.0f) << "does not tip over";
  EXPECT_EQ(vehicle->_TotalBreak, 0) << "a gentle launch breaks nothing";
  EXPECT_TRUE(run.scores.empty());
}

TEST_P(VehicleTemplate, AcceleratesUprightInTheFirstSecondAtAFullBar) {
  MakeGround();
  Vehicle* vehicle = Spawn();
  ASSERT_NE(vehicle, nullptr);
  Step(5);
  Transform& body = vehicle->settings._MoveBody->transform();
  const float startX = body.position().x;
  vehicle->AddForce(1.0f);
  float worstTilt = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    worstTilt = std::max(worstTilt, TiltDegrees(body));
  }
  ASSERT_TRUE(AllFinite(*vehicle));
  EXPECT_GT(body.position().x - startX, 3.0f) << "drives forward";
  // Distance alone could come from one early shove; the speed shows that the vehicle has not
  // stalled after 60 steps.
  EXPECT_GT(vehicle->settings._MoveBody->velocity().x, 3.0f) << "still going";
  EXPECT_LT(worstTilt, 45.0f) << "does not flip over";
  EXPECT_EQ(vehicle->_TotalBreak, 0);
}

TEST_P(VehicleTemplate, ShedsPartsInAHardCrashIntoAWall) {
  MakeGround();
  // The vehicle spawns at the origin, so it has a run-up of nearly 14 units.
  MakeWall(14.0f);
  Vehicle* vehicle = Spawn();
  ASSERT_NE(vehicle, nullptr);
  Step(5);
  vehicle->AddForce(1.0f);
  // Stops at the first break. A vehicle that never breaks runs out of steps and fails the count
  // check below instead of looping forever.
  for (int i = 0; i < 300 && vehicle->_TotalBreak == 0; ++i) Step();
  // Lets the crash play out, so later breaks, and parts pushed through the wall, are seen too.
  Step(30);
  ASSERT_TRUE(AllFinite(*vehicle));
  EXPECT_GE(vehicle->_TotalBreak, 1);
  // Every break reports one score, neither skipped nor repeated.
  EXPECT_EQ(static_cast<int>(run.scores.size()), vehicle->_TotalBreak);
  for (const auto& part : vehicle->_AllPart) {
    if (!part) continue;
    if (part->_IsBroken) {
      EXPECT_EQ(part->gameObject().layer(), 15);
    }
    EXPECT_LT(part->transform().position().x, 14.0f) << part->name() << " went through the wall";
  }
}

// The file name becomes the end of the test name. GoogleTest accepts only unique names made of
// letters, digits and underscores there, so catalogue file names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Catalogue, VehicleTemplate, ::testing::ValuesIn(CatalogueVehicles()),
                         [](const ::testing::TestParamInfo<CatalogueVehicle>& param) { return param.param.file; });

}  // namespace
}  // namespace bf::test
