/*
 * Checks that physics components declared in a JSON template, or copied from a live object, come
 * out working. One template is instantiated twice and stepped, then each copy is inspected for its
 * own bodies, collider values and hinge. The second test copies an object whose centre of mass was
 * never set by hand and expects it to be worked out from the copied collider.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "platform/core/Resources.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PolygonCollider.h"

namespace bf::test {
namespace {

// An arm of two parts, the lower hinged to the upper with a spring.
constexpr const char* kArm = R"({
  "name": "Arm",
  "layer": 9,
  "position": [0, 5],
  "components": [
    { "type": "Rigidbody", "mass": 2, "isKinematic": true },
    { "type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0, "friction": 0.3 }
  ],
  "children": [
    { "name": "lower", "layer": 9, "position": [1, 0],
      "components": [
        { "type": "Rigidbody", "mass": 0.5, "centerOfMass": [0.2, 0] },
        { "type": "PolygonCollider", "points": [[-0.5, -0.05], [0.5, -0.05], [0.5, 0.05], [-0.5, 0.05]] },
        { "type": "HingeJoint", "connectedBody": "", "anchor": [-0.5, 0], "breakForce": 30000,
          "useSpring": true, "spring": { "spring": 2000, "damper": 5, "targetPosition": 0 },
          "useLimits": true, "limits": { "min": -90, "max": 90 } }
      ] }
  ]
})";

using PhysicsTemplateTest = PhysicsTestWorld;

TEST_F(PhysicsTemplateTest, TemplatesDeclareBodiesCollidersAndJoints) {
  auto arm = world->resources().ParseTemplate(kArm, "Arm");
  // Two copies of one template show whether the hinge refers to its own copy's upper arm; with a
  // single copy a wrong link could go unnoticed.
  GameObject* copies[2] = {world->Instantiate(TemplateRef(arm)),
                           world->Instantiate(TemplateRef(arm), Vec3(10.0f, 5.0f, 0.0f), Quat(1, 0, 0, 0))};
  Run(60);
  for (GameObject* copy : copies) {
    auto* upper = copy->GetComponent<Rigidbody>();
    ASSERT_NE(upper, nullptr);
    EXPECT_TRUE(upper->isKinematic());
    EXPECT_FLOAT_EQ(copy->GetComponent<CapsuleCollider>()->friction(), 0.3f);
    Transform* lowerTransform = copy->transform().Find("lower");
    ASSERT_NE(lowerTransform, nullptr);
    GameObject* lower = &lowerTransform->gameObject();
    auto* hinge = lower->GetComponent<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody().Get(), upper);  // remapped into each copy
    EXPECT_TRUE(hinge->IsInWorld());
    EXPECT_FLOAT_EQ(hinge->breakForce(), 30000.0f);
    EXPECT_NEAR(lower->GetComponent<Rigidbody>()->centerOfMass().x, 0.2f, 1e-5f);
    EXPECT_NEAR(lower->GetComponent<Rigidbody>()->mass(), 0.5f, 1e-6f);
    // The spring holds the lower arm level against gravity.
    EXPECT_NEAR(hinge->angle(), 0.0f, 2.0f);
    // The upper arm is kinematic at height 5 and the hinge sits at x = 1 - 0.5 = 0.5 from it, so a
    // lower arm still at 5 after 60 steps is being held by the joint and its spring.
    EXPECT_NEAR(lower->transform().position().y, 5.0f, 0.05f);
  }
}

TEST_F(PhysicsTemplateTest, CopyOfABodyWithoutAnExplicitCentreFollowsItsColliders) {
  GameObject* original = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f), 1.0f);
  // Shifting the only collider by 0.5 moves the derived centre of mass by the same 0.5, which the
  // copy must arrive at too.
  original->GetComponent<BoxCollider>()->SetCenter(Vec3(0.5f, 0.0f, 0.0f));
  GameObject* copy = world->Instantiate(original);
  Run(1);
  EXPECT_NEAR(copy->GetComponent<Rigidbody>()->centerOfMass().x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace bf::test
