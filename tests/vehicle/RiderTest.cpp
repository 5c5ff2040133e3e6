// A stick man riding every vehicle of the catalogue: it sits in the pose the
// vehicle is built around, grips at the launch and comes away in one piece.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VehicleRig.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicalWheel.h"
#include "vehicle/VehiclePart.h"

namespace bf::test {
namespace {

bool HasDescendant(const Transform& t, const std::string& name) {
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform& child = *t.GetChild(i);
    if (child.gameObject().name() == name || HasDescendant(child, name)) return true;
  }
  return false;
}

class Rider : public VehicleRig, public ::testing::WithParamInterface<CatalogueVehicle> {
 protected:
  StickMan* Seat(Vehicle& vehicle) {
    GameObject* copy = world.Instantiate(TemplateRef(world.resources().LoadTemplate("StickMan/Stickman")), Vec3(0.0f),
                                         QuatFromZ(0.0f));
    if (copy == nullptr) return nullptr;
    auto* man = copy->GetComponent<StickMan>();
    man->_IsUseHolderFoot = vehicle.settings._IsUseHolderFoot;
    Step();
    man->SetPose(GetParam().riderPose);
    Step(20);
    return man;
  }

  static float FastestPart(StickMan& man) {
    float fastest = 0.0f;
    for (auto* part : man.gameObject().GetComponentsInChildren<StickManPart>()) {
      auto* body = part->GetComponent<Rigidbody>();
      const float speed = glm::length(body->velocity());
      if (!std::isfinite(speed)) return speed;
      fastest = std::max(fastest, speed);
    }
    return fastest;
  }
};

TEST_P(Rider, GripsAtTheLaunchAndStartsInOnePiece) {
  MakeGround();
  Vehicle* vehicle = SpawnVehicle(GetParam());
  ASSERT_NE(vehicle, nullptr);
  StickMan* man = Seat(*vehicle);
  ASSERT_NE(man, nullptr);
  man->_AddArowForce(0.5f);
  vehicle->AddForce(0.5f);
  Step();
  if (HasDescendant(vehicle->transform(), "GripHand")) {
    // Whether the grip then holds is the launch's business (a light sled lets go at once).
    EXPECT_FALSE(man->_HolderJoint.empty()) << "the hands find what they hold";
  }
  if (vehicle->settings._IsUseHolderFoot) {
    EXPECT_FALSE(man->_HolderJoinFoot.empty()) << "the feet find the deck";
  }
  float fastest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Step();
    fastest = std::max(fastest, FastestPart(*man));
  }
  EXPECT_TRUE(std::isfinite(fastest));
  EXPECT_LT(fastest, 40.0f) << "nothing is flung out of the vehicle at the start";
  EXPECT_TRUE(man->TearedParts.empty());
  // Trim the launched body knocks may come off; what carries and holds it stays.
  for (const auto& part : vehicle->_AllPart) {
    if (!part) continue;
    const std::string& name = part->gameObject().name();
    const bool structural = name == "Body" || name == "Seat" || part->GetComponent<VehicalWheel>() != nullptr ||
                            HasDescendant(part->transform(), "GripHand");
    if (structural) {
      EXPECT_FALSE(part->_IsBroken) << name << " came off at the start";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Rider, ::testing::ValuesIn(CatalogueVehicles()),
                         [](const ::testing::TestParamInfo<CatalogueVehicle>& param) { return param.param.file; });

}  // namespace
}  // namespace bf::test
