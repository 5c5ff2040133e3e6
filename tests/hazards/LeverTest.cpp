/*
 * Drops boxes on a lever and checks when it catapults them and in which direction. The shared
 * world builds a board, a height marker and a disabled swing, and the marker's height decides
 * whether a landing counts. Firing is seen in three ways: the speed of the box, the lever's hit
 * flag and the swing being enabled. The direction is tested apart from the world, as a static
 * function of its arguments.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Lever.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenRotation.h"

namespace bf {
namespace {

// A lever board (top at y = 0.25) with its height marker, and a box dropped onto its right end.
struct LeverWorld {
  explicit LeverWorld(float markerY) {
    test::BoxSpec board;
    board.name = "lever";
    board.size = Vec2(4.0f, 0.5f);
    board.kind = test::Kind::Static;
    GameObject* object = test::MakeBox(world, board);
    GameObject* marker = world.CreateGameObject("marker", &object->transform());
    marker->transform().SetPosition(Vec3(0.0f, markerY, 0.0f));
    swing = object->AddComponent<TweenRotation>();
    // Kept off at first, so that finding it enabled later proves that the lever started it.
    swing->SetEnabled(false);
    swing->to = Vec3(0.0f, 0.0f, 30.0f);
    swing->duration = 0.5f;
    lever = object->AddComponent<Lever>();
    lever->settings._1 = Ref<Transform>(&marker->transform());
    lever->settings._Force = 50.0f;
    lever->settings._ForceMode = ForceMode::Impulse;
    lever->settings._BounceFrames = 1;
  }
  Rigidbody* Drop(float x = 1.5f) {
    test::BoxSpec boxDesc;
    // The box's underside starts at 0.55, 0.3 above the board, so at speed 4 it lands after about
    // five steps, within the 12 that the tests watch.
    boxDesc.position = Vec3(x, 0.8f, 0.0f);
    boxDesc.size = Vec2(0.5f, 0.5f);
    Rigidbody* body = test::BodyOf(test::MakeBox(world, boxDesc));
    body->SetVelocity(Vec3(0.0f, -4.0f, 0.0f));
    return body;
  }
  // Fastest speed of `body` seen after each of n frames (a push shows before the next step resolves it).
  float TopSpeed(Rigidbody* body, int n) {
    float top = 0.0f;
    for (int i = 0; i < n; ++i) {
      world.Tick(test::kStep);
      top = std::max(top, glm::length(body->velocity()));
    }
    return top;
  }
  test::TestWorld world;
  TweenRotation* swing = nullptr;
  Lever* lever = nullptr;
};

// The limit of 20 lies between the landing speed of a little over 4 and the 50 units per second
// that the impulse gives a mass of 1.
TEST(Lever, ALandingAboveTheMarkerCatapultsAndAReArmTakesTheDelay) {
  LeverWorld w(0.1f);
  Rigidbody* body = w.Drop();
  EXPECT_GT(w.TopSpeed(body, 12), 20.0f) << "an impulse of 50 on a body of mass 1";
  ASSERT_TRUE(w.lever->_Ishit);
  EXPECT_TRUE(w.swing->enabled()) << "the swing plays";
  EXPECT_GT(w.lever->transform().eulerAngles().z, 1.0f);

  Rigidbody* second = w.Drop(-1.5f);
  EXPECT_LT(w.TopSpeed(second, 12), 10.0f) << "a second hit within the delay does not fire";

  // 130 steps are about 2.17 seconds.
  w.world.Steps(130);  // past the 2 s delay
  EXPECT_FALSE(w.lever->_Ishit);
}

// The marker at 1.0 is above the board's top at 0.25, so the same drop that fires with a marker at
// 0.1 must leave lever and swing untouched.
TEST(Lever, ALandingBelowTheMarkerDoesNotFire) {
  LeverWorld w(1.0f);
  Rigidbody* body = w.Drop();
  EXPECT_LT(w.TopSpeed(body, 12), 10.0f);
  EXPECT_FALSE(w.lever->_Ishit);
  EXPECT_FALSE(w.swing->enabled());
}

struct DirectionCase {
  Vec3 p, q;
  bool isLeft;
  Vec3 direction;
};

class LeverDirection : public ::testing::TestWithParam<DirectionCase> {};

// The reflected vector is scaled to length 1: (-1, 1) has length 1.414 and becomes (-0.7071,
// 0.7071). A left lever negates x. Zero vectors must give zero, not a division by a zero length.
TEST_P(LeverDirection, ReflectsTheContactAboutTheBodyAndMirrorsForALeftLever) {
  const DirectionCase& c = GetParam();
  const Vec3 d = Lever::CatapultDirection(c.p, c.q, c.isLeft);
  EXPECT_NEAR(d.x, c.direction.x, 1e-5f);
  EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
  EXPECT_EQ(d.z, 0.0f);
}

// p = (1, 0), q = (0, 1): p.q = 0, r = p. p = (1, 1), q = (1, 0): r = (1 - 2, 1) = (-1, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, LeverDirection,
    ::testing::Values(DirectionCase{{1, 0, 0}, {0, 1, 0}, false, {1, 0, 0}},
                      DirectionCase{{1, 0, 0}, {0, 1, 0}, true, {-1, 0, 0}},
                      DirectionCase{{1, 1, 0}, {1, 0, 0}, false, {-0.70710678f, 0.70710678f, 0}},
                      DirectionCase{{0, 0, 0}, {0, 0, 0}, false, {0, 0, 0}}));

}  // namespace
}  // namespace bf
