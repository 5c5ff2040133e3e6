/*
 * Plays named poses on a small two-node rig and checks the resulting angles and positions. Play
 * uses the blend time stored in the state, CrossFade the one it is given, and both start from
 * where the nodes are at that moment. World ticks then carry the blend forward, and once it is
 * done the animator writes the pose again on each frame until it is disabled. The fixture
 * instantiates the rig without ticking, so each test decides when the default state is first
 * applied.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

// Stand, Flip and Broken have no blend and apply at once; Sit takes 0.2 s. Spine starts at 170
// degrees, which no state uses, so an untouched node can be told from a posed one. Flip leaves out
// the arm, and Broken names a node that does not exist.
constexpr const char* kRig = R"({
  "name": "Rig",
  "components": [ { "type": "Animator", "defaultState": "Stand", "states": [
    { "name": "Stand", "pose": [ { "path": "spine", "rotation": 0 }, { "path": "spine/arm", "rotation": 10 } ] },
    { "name": "Sit", "blend": 0.2,
      "pose": [ { "path": "spine", "rotation": 40, "position": [0, -1] }, { "path": "spine/arm", "rotation": -30 } ] },
    { "name": "Flip", "pose": [ { "path": "spine", "rotation": -170 } ] },
    { "name": "Broken", "pose": [ { "path": "spine/nothing", "rotation": 90 }, { "path": "spine/arm", "rotation": 45 } ] }
  ] } ],
  "children": [ { "name": "spine", "position": [0, 2], "rotation": 170,
                  "children": [ { "name": "arm", "position": [1, 0] } ] } ]
})";

class Animators : public ::testing::Test {
 protected:
  Animators() {
    rig = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kRig, "Test/Rig")));
    animator = rig->GetComponent<Animator>();
    spine = rig->transform().Find("spine");
    arm = rig->transform().Find("spine/arm");
  }
  // The node's z angle in -180..180, whatever range the rotation reads back in.
  float Z(const Transform* t) const {
    // fmod alone leaves a value between -360 and 360, so it is shifted by one turn where needed:
    // 190 becomes -170, 350 becomes -10 and -190 becomes 170. Both ends of the half turn read as
    // 180.
    const float z = std::fmod(t->localEulerAngles().z, 360.0f);
    return z > 180.0f ? z - 360.0f : (z <= -180.0f ? z + 360.0f : z);
  }
  World world;
  GameObject* rig = nullptr;
  Animator* animator = nullptr;
  Transform* spine = nullptr;
  Transform* arm = nullptr;
};

TEST_F(Animators, DefaultStateIsAppliedOnTheFirstFrame) {
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(animator->states.size(), 4u);
  EXPECT_NEAR(Z(spine), 170.0f, 1e-3f);
  world.Tick(0.01f);
  EXPECT_EQ(animator->currentState(), "Stand");
  EXPECT_NEAR(Z(spine), 0.0f, 1e-3f);
  EXPECT_NEAR(Z(arm), 10.0f, 1e-3f);
  // No position in the pose: the node stays where the template put it.
  EXPECT_EQ(spine->localPosition(), Vec3(0, 2, 0));
}

// The fraction is elapsed * speed * timeScale / 0.2, where 0.2 s is the blend of Sit. In slow
// motion that is 0.2 * 1 * 0.5 / 0.2 = 0.5, which puts the spine at 20 degrees, the arm at -10 and
// the height at 0.5.
TEST_F(Animators, BlendMovesRotationAndPositionOverScaledTimeTimesSpeed) {
  world.Tick(0.01f);
  struct Case {
    const char* name;
    float speed;
    float timeScale;
    float elapsed;
    float fraction;
  };
  const Case cases[] = {
      {"halfway", 1.0f, 1.0f, 0.1f, 0.5f},
      {"done", 1.0f, 1.0f, 0.3f, 1.0f},
      {"double speed", 2.0f, 1.0f, 0.05f, 0.5f},
      {"slow motion", 1.0f, 0.5f, 0.2f, 0.5f},
      {"paused game", 1.0f, 0.0f, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the rig back for the next case. Stand holds no position, so the height that Sit changed
    // has to be restored by hand.
    animator->CrossFade("Stand", 0.0f);
    spine->SetLocalPosition(Vec3(0, 2, 0));
    animator->speed = c.speed;
    world.time().timeScale = c.timeScale;
    animator->Play("Sit");
    // Ten small ticks check that progress adds up over frames and does not depend on a single long
    // step.
    for (int i = 0; i < 10; ++i) world.Tick(c.elapsed / 10.0f);
    EXPECT_NEAR(Z(spine), 40.0f * c.fraction, 1e-2f);
    EXPECT_NEAR(Z(arm), 10.0f + (-30.0f - 10.0f) * c.fraction, 1e-2f);
    EXPECT_NEAR(spine->localPosition().y, 2.0f + (-1.0f - 2.0f) * c.fraction, 1e-3f);
    EXPECT_EQ(animator->isBlending(), c.fraction < 1.0f);
  }
}

TEST_F(Animators, StateWithoutBlendIsAppliedAtOnceAndTurnsTheShortWay) {
  world.Tick(0.01f);
  animator->Play("Flip");
  EXPECT_NEAR(Z(spine), -170.0f, 1e-3f);
  // From -170 to 40 the short way is 150 degrees down through 180, not 210 up.
  animator->CrossFade("Sit", 1.0f);
  // The given 1 s replaces the 0.2 s stored in Sit, so half a second is halfway: -170 is the same
  // as 190, and 190 - 75 = 115.
  world.Tick(0.5f);
  EXPECT_NEAR(Z(spine), 115.0f, 1e-2f);
  // Interrupts the running blend. The new one must start from this angle: from 170 to -170 the
  // short way is 20 degrees, with its middle at 180.
  spine->SetLocalEulerAngles(Vec3(0, 0, 170));
  animator->CrossFade("Flip", 1.0f);
  world.Tick(0.5f);
  // Rounding may put the angle just to either side of the half turn, reading near 180 or near
  // -180, hence the absolute value.
  EXPECT_NEAR(std::abs(Z(spine)), 180.0f, 1e-2f);
}

TEST_F(Animators, UnknownStateOrNodeChangesNothingElse) {
  world.Tick(0.01f);
  animator->Play("Sit");
  // Lets the 0.2 s blend finish, so the spine rests at 40 degrees and any later change must come
  // from the calls below.
  world.Tick(0.5f);
  test::LogCapture log;
  animator->Play("NoSuchPose");
  EXPECT_EQ(log.Count("NoSuchPose"), 1);
  EXPECT_EQ(animator->currentState(), "Sit");
  world.Tick(0.1f);
  EXPECT_NEAR(Z(spine), 40.0f, 1e-3f);
  // A pose naming a node that is not there still moves the nodes that are.
  animator->Play("Broken");
  EXPECT_EQ(log.Count("spine/nothing"), 1);
  EXPECT_EQ(animator->currentState(), "Broken");
  EXPECT_NEAR(Z(arm), 45.0f, 1e-3f);
  // Broken does not name the spine itself, so it keeps the angle that Sit gave it.
  EXPECT_NEAR(Z(spine), 40.0f, 1e-3f);
}

TEST_F(Animators, HoldsThePoseWhileEnabledAndLetsGoWhenSwitchedOff) {
  world.Tick(0.01f);
  animator->Play("Sit");
  world.Tick(0.5f);
  // A change made from outside lasts until the next tick while the animator is enabled, because
  // the pose is written again. After SetEnabled(false) the same change stays.
  spine->SetLocalEulerAngles(Vec3(0, 0, 5));
  world.Tick(0.01f);
  EXPECT_NEAR(Z(spine), 40.0f, 1e-3f);
  animator->SetEnabled(false);
  spine->SetLocalEulerAngles(Vec3(0, 0, 5));
  world.Tick(0.01f);
  EXPECT_NEAR(Z(spine), 5.0f, 1e-3f);
}

TEST_F(Animators, CopiesKeepTheStatesAndPlayByNameFromSceneData) {
  // The copy must own its states, down to the optional position inside a pose, and must resolve
  // node paths under its own root; otherwise playing Sit on it would move the original's spine.
  GameObject* copy = world.Instantiate(rig);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->FindState("Sit"), nullptr);
  EXPECT_FLOAT_EQ(copied->FindState("Sit")->blend, 0.2f);
  ASSERT_TRUE(copied->FindState("Sit")->pose[0].position.has_value());
  world.Tick(0.01f);
  copied->CrossFade("Sit", 0.0f);
  EXPECT_NEAR(Z(copy->transform().Find("spine")), 40.0f, 1e-3f);
  EXPECT_NEAR(Z(spine), 0.0f, 1e-3f);  // the original is untouched
}

}  // namespace
}  // namespace bf
