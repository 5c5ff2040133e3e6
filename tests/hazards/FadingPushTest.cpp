#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/FadingPush.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

class Pusher : public Component {};

struct Fixture {
  Fixture() {
    test::BoxSpec boxDesc;
    boxDesc.gravity = false;
    boxDesc.mass = 2.0f;
    box = test::MakeBox(world, boxDesc);
    body = test::BodyOf(box);
    owner = world.CreateGameObject("pusher")->AddComponent<Pusher>();
  }
  World world;
  GameObject* box = nullptr;
  Rigidbody* body = nullptr;
  Pusher* owner = nullptr;
};

TEST(FadingPush, FadesOverItsStepsAndThenStops) {
  Fixture f;
  // An impulse of 8 on a body of mass 2 over 4 steps: 4, 3, 2, 1 units per second more each step.
  f.owner->StartRoutine(
      FadingPush(Ref<Rigidbody>(f.body), Vec3(8.0f, 0.0f, 0.0f), 4, ForceMode::Impulse, WhenBodyGone::EndPush));
  // The first share is given at once, each later one right after a step.
  std::vector<float> speeds{f.body->velocity().x};
  for (int i = 0; i < 5; ++i) {
    f.world.Tick(test::kStep);
    speeds.push_back(f.body->velocity().x);
  }
  const std::vector<float> expected{4.0f, 7.0f, 9.0f, 10.0f, 10.0f, 10.0f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-3f) << "step " << i;
}

struct GoneCase {
  WhenBodyGone rule;
  int stepsRunning;  // steps after the body is gone during which the push still runs
};

class FadingPushGone : public ::testing::TestWithParam<GoneCase> {};

TEST_P(FadingPushGone, ABodyRemovedMidPushEndsItOrSkipsItsSteps) {
  Fixture f;
  RoutineHandle push = f.owner->StartRoutine(
      FadingPush(Ref<Rigidbody>(f.body), Vec3(1.0f, 0.0f, 0.0f), 5, ForceMode::Impulse, GetParam().rule));
  f.world.Tick(test::kStep);
  f.world.Destroy(f.box);
  f.world.Tick(test::kStep);
  int running = 0;
  for (int i = 0; i < 6; ++i) {
    f.world.Tick(test::kStep);
    if (f.world.routines().IsRunning(push)) ++running;
  }
  EXPECT_EQ(running, GetParam().stepsRunning);
}

INSTANTIATE_TEST_SUITE_P(Rules, FadingPushGone,
                         ::testing::Values(GoneCase{WhenBodyGone::EndPush, 0}, GoneCase{WhenBodyGone::SkipStep, 2}));

}  // namespace
}  // namespace bf
