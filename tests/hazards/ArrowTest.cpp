/*
 * Follows an arrow from its launch through flight and impact to its reuse from the pool. Shoot()
 * makes an unturned copy of the template and launches it, so it flies towards -x, where the tests
 * place their targets. Hitting a body part or the ground ends the flight and adds a FixedJoint,
 * while triggers and boxes on the arrow's own layer are passed. RecycleArrow hands the arrow back,
 * and ReadyToShoot clears what the last flight left on it.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "TestStickMan.h"
#include "hazards/Arrow.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

// An arrow 1 long whose tip points along -x; its trigger collider is off until it is shot.
constexpr const char* kArrow = R"({ "name": "Arrow", "layer": 11, "components": [
  { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
  { "type": "BoxCollider", "size": [1, 0.1], "isTrigger": true, "enabled": false },
  { "type": "Arrow", "_speed": 30 } ] })";

struct ArrowWorld {
  ArrowWorld() { arrowTemplate = TemplateRef(world.resources().ParseTemplate(kArrow, "Arrow")); }
  Arrow* Shoot(const Vec3& from) {
    // The quaternion is the identity, with w given first, so the tip keeps pointing along -x.
    GameObject* copy = world.Instantiate(arrowTemplate, from, Quat(1, 0, 0, 0));
    Arrow* arrow = copy->GetComponent<Arrow>();
    // A copy only waits, kinematic and with its collider off, until this call.
    arrow->Shot();
    return arrow;
  }
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  TemplateRef arrowTemplate;
};

TEST(Arrow, FliesTipFirstAtItsSpeedUntilItHitsSomething) {
  ArrowWorld w;
  Arrow* arrow = w.Shoot(Vec3(0.0f, 5.0f, 0.0f));
  w.world.Steps(30);
  EXPECT_TRUE(arrow->state._isFlying);
  // A step covers 30 / 60 = 0.5 units, so the tolerance of 0.6 allows the flight to be one step
  // longer or shorter.
  EXPECT_NEAR(arrow->transform().position().x, -15.0f, 0.6f) << "30 units per second for half a second";
  // _ShotPosition keeps the place of the launch and does not move with the arrow.
  EXPECT_NEAR(arrow->state._ShotPosition.x, 0.0f, 1e-6f);
}

TEST(Arrow, SticksInABodyPartHurtsItAndShovesItAlongTheFlight) {
  ArrowWorld w;
  auto man = test::MakeStickMan(w.world, Vec3(-4.0f, 0.0f, 0.0f), test::Kind::Dynamic, Vec2(1.0f, 1.0f));
  test::BodyOf(man->object)->SetUseGravity(false);
  Arrow* arrow = w.Shoot(Vec3(0.0f));
  // The tip starts at x = -0.5 and covers 0.5 a step, so it would reach the man's centre at -4 in
  // 7 steps; 20 leave time for the hit and the shove.
  w.world.Steps(20);
  EXPECT_FALSE(arrow->state._isFlying);
  // A single entry: the arrow stays attached to the part but hurts it only on impact.
  EXPECT_EQ(man->hits, std::vector<int>{30}) << "speed x damage";
  auto* joint = arrow->GetComponent<FixedJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody().Get(), test::BodyOf(man->object));
  EXPECT_LT(test::BodyOf(man->object)->velocity().x, -0.5f) << "pushed the way the arrow flew";
}

TEST(Arrow, SticksInGroundToTheWorld) {
  ArrowWorld w;
  GameObject* ground = test::MakeGround(w.world, -1.0f, 1.0f, 0.0f);
  ground->transform().SetRotation(QuatFromZ(90.0f));  // a wall at x = 0
  // Moved after the turn, so that the wall stands across the path and the arrow flies a little
  // before it hits.
  ground->transform().SetPosition(Vec3(-3.0f, 0.0f, 0.0f));
  Arrow* arrow = w.Shoot(Vec3(0.0f));
  w.world.Steps(20);
  EXPECT_FALSE(arrow->state._isFlying);
  // A joint is there but names no body, unlike after a hit on a body part, where it names that
  // part's Rigidbody.
  auto* joint = arrow->GetComponent<FixedJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_FALSE(joint->connectedBody()) << "held by the world";
}

struct PassCase {
  const char* what;
  int layer;
  bool trigger;
};

class ArrowPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(ArrowPasses, FliesOnPastItsOwnLayerAndTriggers) {
  ArrowWorld w;
  test::BoxSpec boxDesc;
  boxDesc.position = Vec3(-3.0f, 0.0f, 0.0f);
  boxDesc.kind = test::Kind::Static;
  boxDesc.layer = GetParam().layer;
  boxDesc.trigger = GetParam().trigger;
  test::MakeBox(w.world, boxDesc);
  Arrow* arrow = w.Shoot(Vec3(0.0f));
  // Twenty steps at 0.5 units carry a free arrow to about x = -10, so being past -5 proves that
  // the box at -3 did not hold it.
  w.world.Steps(20);
  EXPECT_TRUE(arrow->state._isFlying) << GetParam().what;
  EXPECT_LT(arrow->transform().position().x, -5.0f) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Targets, ArrowPasses,
                         ::testing::Values(PassCase{"a box on the arrow's layer", Layer::Hazard, false},
                                           PassCase{"a trigger", Layer::Default, true}));

TEST(Arrow, AReArmedArrowWaitsAsWhenItWasMade) {
  ArrowWorld w;
  auto man = test::MakeStickMan(w.world, Vec3(-3.0f, 0.0f, 0.0f), test::Kind::Kinematic, Vec2(1.0f, 1.0f));
  GameObject* copy = Pool().Spawn(w.arrowTemplate, Vec3(0.0f));
  Arrow* arrow = copy->GetComponent<Arrow>();
  arrow->Shot();
  w.world.Steps(20);
  ASSERT_NE(arrow->GetComponent<FixedJoint>(), nullptr);
  // Recycled while still stuck, so the joint, the moving body and the enabled collider are all
  // there to be undone.
  arrow->RecycleArrow();
  w.world.Tick(test::kStep);

  GameObject* again = Pool().Spawn(w.arrowTemplate, Vec3(5.0f, 5.0f, 0.0f));
  // arrow still points at the component from the first spawn, so the checks below mean something
  // only if this is the same object.
  ASSERT_EQ(again, copy) << "the pool hands the same arrow back";
  arrow->ReadyToShoot();
  w.world.Tick(test::kStep);
  EXPECT_FALSE(arrow->state._isFlying);
  EXPECT_EQ(arrow->GetComponent<FixedJoint>(), nullptr) << "unattached";
  EXPECT_FALSE(arrow->_collider->enabled()) << "collider off, as in the template";
  EXPECT_TRUE(arrow->_Rigi->isKinematic());
  // Ten more steps would show an arrow that falls or flies off by itself.
  w.world.Steps(10);
  EXPECT_NEAR(copy->transform().position().y, 5.0f, 1e-4f) << "it waits where it was put";
}

}  // namespace
}  // namespace bf
