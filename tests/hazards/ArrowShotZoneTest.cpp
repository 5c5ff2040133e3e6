/*
 * Checks a trap that lines up pooled arrows around a target zone and shoots them one after another
 * once the run has started and the stick man is inside its trigger. TrapWorld builds the trap,
 * runs a frame so that it arms, and then adds the man outside the trigger. The tests move him with
 * MoveMan and count the flying arrows with Shot(). A volley goes on without him, and a new one
 * needs Map::MapReset to arm the trap again.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "TestStickMan.h"
#include "hazards/Arrow.h"
#include "hazards/ArrowShotZone.h"
#include "hazards/Map.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

// Arrows that stay where they are when shot, so a test can tell shot ones from waiting ones.
constexpr const char* kStillArrow = R"({ "name": "Arrow", "layer": 11, "components": [
  { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
  { "type": "BoxCollider", "size": [1, 0.1], "isTrigger": true, "enabled": false },
  { "type": "Arrow", "_speed": 0 } ] })";

struct TrapWorld {
  TrapWorld() {
    GameObject* object = world.CreateGameObject("trap");
    object->SetLayer(Layer::Trigger);
    object->transform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    GameObject* zone = world.CreateGameObject("zone", &object->transform());
    zone->transform().SetLocalPosition(Vec3(3.0f, 1.0f, 0.0f));
    auto* trigger = object->AddComponent<BoxCollider>();
    // Spans x = 18 to 22 around the trap at 20. MoveMan(1) therefore puts the man at 21, inside,
    // and MoveMan(-10) at 10, well outside.
    trigger->SetSize(Vec3(4.0f, 4.0f, 1.0f));
    trigger->SetIsTrigger(true);
    trap = object->AddComponent<ArrowShotZone>();
    trap->settings._ArrowTemplate = TemplateRef(world.resources().ParseTemplate(kStillArrow, "Arrow"));
    trap->settings._TargetZone = Ref<Transform>(&zone->transform());
    trap->settings.Zone = Vec3(2.0f, 1.0f, 0.0f);
    trap->settings._ArrowAngle = 30.0f;
    trap->settings._ArrowCount = 4;
    // Much longer than the few steps most checks run, so a count of 1 there means the first arrow
    // of a volley and no other.
    trap->settings._TimeDelayShot = 10.0f;
    world.Tick(test::kStep);  // first frame: armed
    man = test::MakeStickMan(world, Vec3(-10.0f, 0.0f, 0.0f));
    test::BodyOf(man->object)->SetUseGravity(false);
  }
  // Teleports the body part (a dynamic body: triggers see only those).
  void MoveMan(float x) {
    test::BodyOf(man->object)->SetPosition(Vec3(20.0f + x, 0.0f, 0.0f));
    // Without speed or gravity he stays where he was put during the steps that follow.
    test::BodyOf(man->object)->SetVelocity(Vec3(0.0f));
    world.Steps(3);
  }
  int Shot() const {
    int n = 0;
    // The reference is tested before its state is read, as it turns empty once its arrow is
    // destroyed.
    for (const Ref<Arrow>& arrow : trap->_AllArrow) n += arrow && arrow->state._isFlying ? 1 : 0;
    return n;
  }
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  ArrowShotZone* trap = nullptr;
  std::unique_ptr<test::OnePartStickMan> man;
};

TEST(ArrowShotZone, ArmsItsArrowsInTheZoneBehindTheScene) {
  TrapWorld w;
  ASSERT_EQ(w.trap->_AllArrow.size(), 4u);
  // Zone holds full widths around the zone's local point (3, 1): x may vary by 1 either way,
  // giving 2 to 4, and y by 0.5, giving 0.5 to 1.5. The depth of -15 is the same for all the
  // arrows.
  for (const Ref<Arrow>& arrow : w.trap->_AllArrow) {
    Transform& t = arrow->transform();
    EXPECT_EQ(t.parent(), &w.trap->transform());
    // Around the zone under the trap, though the trap stands away from the origin.
    EXPECT_GE(t.localPosition().x, 2.0f);
    EXPECT_LE(t.localPosition().x, 4.0f);
    EXPECT_GE(t.localPosition().y, 0.5f);
    EXPECT_LE(t.localPosition().y, 1.5f);
    EXPECT_EQ(t.localPosition().z, -15.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FALSE(arrow->state._isFlying);
  }
}

TEST(ArrowShotZone, FiresOneVolleyPerArmingHoweverOftenItIsEntered) {
  TrapWorld w;
  w.run.started = true;
  w.MoveMan(1.0f);
  EXPECT_EQ(w.Shot(), 1) << "the first arrow at once, the next after the delay";
  w.MoveMan(-10.0f);
  w.MoveMan(1.0f);
  EXPECT_EQ(w.Shot(), 1) << "re-entering starts no second volley";
  // Runs 31 seconds at 60 steps each. The three remaining shots are due about 10, 20 and 30
  // seconds after the first.
  for (int i = 0; i < 60 * 31; ++i) w.world.Tick(test::kStep);
  EXPECT_EQ(w.Shot(), 4) << "the one volley goes on to its end";
}

TEST(ArrowShotZone, IgnoresTheStandingStickManBeforeTheLaunch) {
  TrapWorld w;
  w.MoveMan(1.0f);
  EXPECT_EQ(w.Shot(), 0);
  w.run.started = true;
  // He does not enter anew here, so the shot has to come from his staying inside the trigger.
  w.world.Steps(2);
  EXPECT_EQ(w.Shot(), 1) << "already inside at the launch: it fires then";
}

TEST(ArrowShotZone, AResetStopsTheVolleyAndReArmsFromThePool) {
  TrapWorld w;
  w.run.started = true;
  w.MoveMan(1.0f);
  ASSERT_EQ(w.Shot(), 1);
  // A copy, because the reset fills _AllArrow again and the old references are needed for the
  // comparison.
  std::vector<Ref<Arrow>> before = w.trap->_AllArrow;
  // He has to be outside before the reset. The run is still going, so a trap armed around him
  // would fire at once and the count of 0 below would fail.
  w.MoveMan(-10.0f);

  auto* map = w.world.CreateGameObject("map")->AddComponent<Map>();
  map->_AllArrowShotZone = {Ref<ArrowShotZone>(w.trap)};
  map->MapReset();
  w.world.Tick(test::kStep);
  ASSERT_EQ(w.trap->_AllArrow.size(), 4u);
  EXPECT_EQ(w.Shot(), 0) << "re-armed arrows wait";
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].Get(), w.trap->_AllArrow[i].Get()) << "the same pooled arrows come back";
  }
  // Still four: the old arrows went back to the pool before new ones were taken. Eight would mean
  // that the first set was never returned.
  EXPECT_EQ(Pool().CountOut(w.trap->settings._ArrowTemplate), 4);

  w.MoveMan(1.0f);
  EXPECT_EQ(w.Shot(), 1) << "armed again: a new volley";
}

}  // namespace
}  // namespace bf
