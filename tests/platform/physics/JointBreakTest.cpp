/*
 * Loads joints until they break, or makes sure they hold, and checks when a joint is part of the
 * physics world. Hang builds the weight, its joint and a Listener that logs break events; other
 * tests pair a kinematic anchor with a free hand, so that a missing joint shows up as the hand
 * falling. Joints that may be destroyed are held in a Ref, which turns empty when its component
 * goes. Changes made to joints and bodies are followed by at least one step before their effect is
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestWorld.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"

namespace bf::test {
namespace {

class JointBreakTest : public PhysicsTestWorld {
 protected:
  // A 2 kg weight hanging from the world by a joint at its top; the joint
  // carries its weight, about 19.6.
  template <class J>
  J* Hang(float breakForce) {
    weight = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.5f), 2.0f);
    auto* joint = weight->AddComponent<J>();
    // The weight is 0.5 high, so 0.25 above its centre is the middle of its top face. No connected
    // body is set, which ties the joint to the world.
    joint->SetAnchor(Vec3(0.0f, 0.25f, 0.0f));
    joint->SetBreakForce(breakForce);
    // Breaks are reported to the object that carries the joint, so the Listener has to sit on the
    // weight itself.
    ears = weight->AddComponent<Listener>();
    return joint;
  }
  GameObject* weight = nullptr;
  Listener* ears = nullptr;
};

TEST_F(JointBreakTest, LoadAboveTheBreakForceBreaksAndReportsTheForce) {
  // A limit of 15 is below the weight's load of 2 * 9.81 = 19.62, so it must give way at once. The
  // Ref matters here: a plain pointer would dangle after the break.
  Ref<FixedJoint> joint = Hang<FixedJoint>(15.0f);
  Run(2);
  ASSERT_EQ(ears->Count("break"), 1);
  EXPECT_GT(ears->First("break")->force, 15.0f);
  // The event carries the load that broke the joint, not the limit it was given.
  EXPECT_NEAR(ears->First("break")->force, 2.0f * 9.81f, 2.0f);
  EXPECT_FALSE(joint);  // destroyed with the frame
  Run(30);
  EXPECT_LT(weight->transform().position().y, 4.5f);  // falling
  EXPECT_EQ(ears->Count("break"), 1);
}

TEST_F(JointBreakTest, LoadBelowTheBreakForceHolds) {
  Ref<HingeJoint> joint = Hang<HingeJoint>(30.0f);
  Run(120);
  EXPECT_EQ(ears->Count("break"), 0);
  ASSERT_TRUE(joint);
  EXPECT_TRUE(joint->IsInWorld());
  EXPECT_NEAR(weight->transform().position().y, 5.0f, 0.02f);
  // The force is the one acting on the weight: it points up and balances gravity.
  EXPECT_NEAR(joint->currentForce().y, 2.0f * 9.81f, 0.5f);
}

TEST_F(JointBreakTest, TorqueAboveTheBreakTorqueBreaks) {
  // A break force this large is out of reach, which leaves torque as the only way to break.
  auto* joint = Hang<FixedJoint>(1e9f);
  joint->SetBreakTorque(5.0f);
  // This step puts the joint into the world under its ordinary load; the torque of 20 is then
  // added for the next one.
  Run(1);
  weight->GetComponent<Rigidbody>()->AddTorque(Vec3(0.0f, 0.0f, 20.0f));
  Run(1);
  ASSERT_EQ(ears->Count("break"), 1);
  // For a break by torque, the same `force` field holds the torque.
  EXPECT_GT(ears->First("break")->force, 5.0f);
}

// Adds a fixed joint from inside the step, as grips do.
class Gripper : public Component {
 public:
  Ref<Rigidbody> target;
  Ref<FixedJoint> grip;
  void FixedUpdate() override {
    // Grips once. When the grip is destroyed its Ref turns empty, so the next step would grip
    // again unless the target has been cleared as well.
    if (grip || !target) return;
    grip = gameObject().AddComponent<FixedJoint>();
    grip->SetConnectedBody(target);
    grip->SetBreakForce(1e6f);
  }
};

TEST_F(JointBreakTest, RunTimeFixedJointHoldsTwoBodiesAndLetsGoWhenDestroyed) {
  GameObject* anchor = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "anchor");
  anchor->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hand = Box(Vec3(1.0f, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "hand");
  auto* gripper = hand->AddComponent<Gripper>();
  gripper->target = anchor->GetComponent<Rigidbody>();
  Run(60);
  ASSERT_TRUE(gripper->grip);
  EXPECT_TRUE(gripper->grip->IsInWorld());
  EXPECT_NEAR(hand->transform().position().y, 5.0f, 0.05f);

  // Cleared before the grip is destroyed, or the Gripper would make a new one in the next step and
  // the hand would never fall.
  gripper->target.Reset();
  world->Destroy(gripper->grip.Get());
  Run(30);
  EXPECT_FALSE(gripper->grip);
  EXPECT_LT(hand->transform().position().y, 4.0f);
}

TEST_F(JointBreakTest, JointToADestroyedBodyHoldsNothing) {
  GameObject* anchor = Box(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "anchor");
  anchor->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* hand = Box(Vec3(1.0f, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "hand");
  auto* joint = hand->AddComponent<FixedJoint>();
  joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
  Run(10);
  // Only the anchor goes; the joint component stays on the hand, so it can still be asked whether
  // it is in the world.
  world->Destroy(anchor);
  Run(30);
  EXPECT_FALSE(joint->IsInWorld());
  EXPECT_LT(hand->transform().position().y, 4.0f);  // not pinned to the world instead
}

// Joints are built lazily, before a step or a query; each way a joint comes
// to need building must reach the physics world.
TEST_F(JointBreakTest, AJointIsBuiltAsSoonAsItCanBe) {
  // Each case first applies `hold`, steps, then applies `release` and expects the joint to be in
  // the world after a single step. The case that connects anew holds nothing back: its joint is
  // already built and has to survive being connected again.
  struct Case {
    const char* name;
    std::function<void(FixedJoint&, GameObject& anchor)> hold;     // keeps the joint out of the world
    std::function<void(FixedJoint&, GameObject& anchor)> release;  // lets it in
  };
  const Case cases[] = {
      {"its partner joins the world later", [](FixedJoint&, GameObject& anchor) { anchor.SetActive(false); },
       [](FixedJoint&, GameObject& anchor) { anchor.SetActive(true); }},
      {"it is enabled again", [](FixedJoint& joint, GameObject&) { joint.SetEnabled(false); },
       [](FixedJoint& joint, GameObject&) { joint.SetEnabled(true); }},
      {"it is connected anew", [](FixedJoint&, GameObject&) {},
       [](FixedJoint& joint, GameObject& anchor) { joint.SetConnectedBody(anchor.GetComponent<Rigidbody>()); }},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* anchor = Box(Vec3(x, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "anchor");
    anchor->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = Box(Vec3(x + 1.0f, 5.0f, 0.0f), Vec3(0.5f), 1.0f, 0, "hand");
    // All cases share one world, so each pair is set 10 units from the last to keep them from
    // touching.
    x += 10.0f;
    auto* joint = hand->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    c.hold(*joint, *anchor);
    // Two steps are enough for the held state to take effect, yet so short that a free hand drops
    // by less than 0.01, well within the tolerance used at the end.
    Run(2);
    c.release(*joint, *anchor);
    Run(1);
    EXPECT_TRUE(joint->IsInWorld());
    // An unheld hand would fall more than a metre in this time, so staying near 5 shows that the
    // joint really carries it and is not merely listed as present.
    Run(30);
    EXPECT_NEAR(hand->transform().position().y, 5.0f, 0.05f) << "held by the joint";
  }
}

}  // namespace
}  // namespace bf::test
