/*
 * Checks a turret that turns towards the stick man and shoots a limited stock of arrows with a
 * reload between shots. TurretWorld builds stand, turret and arrow seat, puts the man in reach and
 * marks the run as started, so the first step already loads, aims and shoots. A loaded arrow is a
 * child of the seat and moves to the stand when shot. The tests follow the stock through these
 * children and arrowsLeft.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "TestStickMan.h"
#include "hazards/Arrow.h"
#include "hazards/BowTurret.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickMan.h"

namespace bf {
namespace {

// With a speed of 0 a shot arrow stays where it is, so the arrows can still be counted afterwards.
constexpr const char* kArrow = R"({ "name": "Arrow", "layer": 11, "components": [
  { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
  { "type": "BoxCollider", "size": [1, 0.1], "isTrigger": true, "enabled": false },
  { "type": "Arrow", "_speed": 0 } ] })";

// A turret on a stand; its arrow seat is turned so the arrow's tip points where the turret aims.
struct TurretWorld {
  explicit TurretWorld(int arrows) {
    GameObject* stand = world.CreateGameObject("stand");
    GameObject* object = world.CreateGameObject("turret", &stand->transform());
    GameObject* seat = world.CreateGameObject("seat", &object->transform());
    // The tip is local -x, and a turn of -90 degrees about z points it along +y. That fits
    // AimAngle, which returns 0 for a target straight above.
    seat->transform().SetLocalRotation(QuatFromZ(-90.0f));
    turret = object->AddComponent<BowTurret>();
    turret->settings._ArrowTemplate = TemplateRef(world.resources().ParseTemplate(kArrow, "Arrow"));
    turret->settings._ArrowPos = Ref<Transform>(&seat->transform());
    turret->settings._NumArrowCanShot = arrows;
    turret->settings._radius = 10.0f;
    turret->settings.TimeReload = 0.5f;
    // About 6.7 units from the turret, inside the radius of 10.
    man = test::MakeStickMan(world, Vec3(-6.0f, -3.0f, 0.0f), test::Kind::Kinematic);
    run.stickMan = man->stickMan;
    run.started = true;
  }
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> names;
    Transform& seat = *turret->settings._ArrowPos;
    for (int i = 0; i < seat.childCount(); ++i) names.push_back(seat.GetChild(i)->gameObject().name());
    return names;
  }
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  BowTurret* turret = nullptr;
  std::unique_ptr<test::OnePartStickMan> man;
};

TEST(BowTurret, AimsTheLoadedArrowAtTheStickMan) {
  TurretWorld w(3);
  w.world.Tick(test::kStep);  // loads, aims, shoots and loads the next arrow
  const Vec3 toTarget = glm::normalize(Vec3(-6.0f, -3.0f, 0.0f));
  // The first arrow has left by now, so this is the second one, which must point at the man simply
  // by sitting in the turned seat.
  Arrow* loaded = w.turret->_ArrowCurrent.Get();
  ASSERT_NE(loaded, nullptr);
  const Vec3 tip = loaded->transform().TransformDirection(Vec3(-1.0f, 0.0f, 0.0f));  // the tip is local -x
  EXPECT_NEAR(tip.x, toTarget.x, 1e-3f);
  EXPECT_NEAR(tip.y, toTarget.y, 1e-3f);
}

struct AngleCase {
  Vec3 target;
  float angle;
};

class BowTurretAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(BowTurretAngle, TurnsToAtan2OfTheOffsetPlusAQuarterTurn) {
  // The offset runs from the target to the turret. For a target at (-5, 0) it is (5, 0), atan2
  // gives 0 and the quarter turn makes 90; for (0, -5) it is (0, 5), giving 90 + 90 = 180.
  EXPECT_NEAR(BowTurret::AimAngle(Vec3(0.0f), GetParam().target), GetParam().angle, 1e-3f);
}

// The third target lies just above the x axis because atan2 jumps between 180 and -180 right on
// it. The offset (-5, -0.0001) gives -179.99885, and adding 90 leaves -89.99885.
INSTANTIATE_TEST_SUITE_P(Targets, BowTurretAngle,
                         ::testing::Values(AngleCase{{-5, 0, 0}, 90.0f}, AngleCase{{0, -5, 0}, 180.0f},
                                           AngleCase{{5, 0.0001f, 0}, -89.99885f}, AngleCase{{0, 5, 0}, 0.0f}));

TEST(BowTurret, ShootsItsStockOneReloadApartNamingEachLoadedArrow) {
  TurretWorld w(3);
  w.world.Tick(test::kStep);  // the first shot goes at once
  // The number in the name is the stock left when the arrow was loaded: 3 less the one just shot.
  EXPECT_EQ(w.LoadedNames(), std::vector<std::string>{"Arrow2"});
  std::vector<int> left;
  for (int i = 0; i < 80; ++i) {
    w.world.Tick(test::kStep);
    // Notes the stock only when it changes, so the list shows each value once and in order.
    if (left.empty() || left.back() != w.turret->arrowsLeft) left.push_back(w.turret->arrowsLeft);
    // By now 46 steps have passed since the first shot. The second was due after about 30 steps
    // and the third after about 60, so exactly one more arrow has gone.
    if (i == 45) {
      EXPECT_EQ(w.LoadedNames(), std::vector<std::string>{"Arrow1"});
    }
  }
  EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(w.LoadedNames().empty()) << "nothing loaded after the last shot";
  // Shot arrows hang on the stand and not on the turret, so later turns of the turret do not swing
  // them round.
  EXPECT_EQ(w.turret->transform().parent()->childCount(), 4) << "the turret and its three arrows";
}

TEST(BowTurret, WithOneArrowShootsOnceAndLoadsNoMore) {
  TurretWorld w(1);
  // 1.5 s is three reloads, time enough for a second shot if there were one.
  w.world.Steps(90);
  EXPECT_EQ(w.turret->arrowsLeft, 0);
  EXPECT_EQ(w.turret->settings._NumArrowCanShot, 1) << "the authored stock stays as authored";
  EXPECT_TRUE(w.LoadedNames().empty());
  ASSERT_TRUE(w.turret->_ArrowCurrent) << "the last arrow shot";
  EXPECT_TRUE(w.turret->_ArrowCurrent->state._isFlying);
}

struct HoldCase {
  const char* why;
  bool started;
  Vec3 target;
};

class BowTurretHolds : public ::testing::TestWithParam<HoldCase> {};

TEST_P(BowTurretHolds, HoldsFireBeforeTheLaunchAndOutOfReach) {
  TurretWorld w(3);
  w.run.started = GetParam().started;
  // Done before the first step, because the turret would otherwise shoot at the man in his usual
  // place.
  test::BodyOf(w.man->object)->SetPosition(GetParam().target);
  w.world.Steps(30);
  EXPECT_EQ(w.turret->arrowsLeft, 3) << GetParam().why;
  // It must not even turn: a turret that holds its fire keeps its rest angle.
  EXPECT_NEAR(w.turret->transform().eulerAngles().z, 0.0f, 1e-3f) << GetParam().why;
}

// The first target is in reach, so only the missing launch holds the turret back. The second is
// sqrt(81 + 36), about 10.8 units away, out of reach although both coordinates are below 10.
INSTANTIATE_TEST_SUITE_P(Cases, BowTurretHolds,
                         ::testing::Values(HoldCase{"set-up", false, {-6, -3, 0}},
                                           HoldCase{"out of reach", true, {-9, -6, 0}}));

}  // namespace
}  // namespace bf
