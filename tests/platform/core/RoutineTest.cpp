/*
 * Runs coroutine routines on a component and checks in which frame or physics step they resume.
 * StartRoutine runs a routine up to its first wait, and each world tick then resumes those whose
 * wait is over. The routines record frame numbers or count steps, which the tests compare with
 * numbers worked out from the tick length, the time scale and the step length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/World.h"

namespace bf {
namespace {

class Waiter : public Component {
 public:
  std::vector<int> frames;  // frame numbers at which the routine resumed
  Routine WaitScaled(float seconds) {
    co_await WaitSeconds(seconds);
    frames.push_back(Time::frameCount());
  }
  Routine WaitReal(float seconds) {
    co_await WaitRealSeconds(seconds);
    frames.push_back(Time::frameCount());
  }
  // Records before it waits, so starting it already adds an entry for the current frame.
  Routine Ticker() {
    for (;;) {
      frames.push_back(Time::frameCount());
      co_await NextFrame();
    }
  }
  // Waits before it counts, so starting it adds nothing. The int is held by reference and must
  // outlive every resumption.
  Routine StepCounter(int& steps) {
    for (;;) {
      co_await NextPhysicsStep();
      ++steps;
    }
  }
};

constexpr float kFrame = 0.1f;

// The expected frames are the wait divided by the time one tick adds. At scale 0.2 a 0.1 s tick
// adds 0.02 s of game time, so 0.5 s takes 25 ticks, while real time still takes 5.
struct ScaleCase {
  float timeScale;
  int scaledFrame;  // frame at which a 0.5 s game-time wait ends (-1: never within 30 frames)
  int realFrame;    // frame at which a 0.5 s real-time wait ends
};

class RoutineScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineScale, ScaledWaitsStretchRealWaitsDoNot) {
  World world;
  auto* scaled = world.CreateGameObject("a")->AddComponent<Waiter>();
  auto* real = world.CreateGameObject("b")->AddComponent<Waiter>();
  world.time().timeScale = GetParam().timeScale;
  scaled->StartRoutine(scaled->WaitScaled(0.5f));
  real->StartRoutine(real->WaitReal(0.5f));
  // Thirty ticks leave room for the slowest finite case, 25; at scale 0 the game clock stands
  // still and the wait must not end.
  for (int i = 0; i < 30; ++i) world.Tick(kFrame);
  if (GetParam().scaledFrame < 0) {
    EXPECT_TRUE(scaled->frames.empty());
  } else {
    ASSERT_EQ(scaled->frames.size(), 1u);
    EXPECT_EQ(scaled->frames[0], GetParam().scaledFrame);
  }
  ASSERT_EQ(real->frames.size(), 1u);
  EXPECT_EQ(real->frames[0], GetParam().realFrame);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineScale,
                         ::testing::Values(ScaleCase{1.0f, 5, 5}, ScaleCase{0.2f, 25, 5}, ScaleCase{0.0f, -1, 5}));

TEST(Routine, RunsAtOnceUpToItsFirstWaitAndThenOncePerFrame) {
  World world;
  auto* w = world.CreateGameObject("a")->AddComponent<Waiter>();
  w->StartRoutine(w->Ticker());
  // The 0 is recorded by StartRoutine itself, before the first tick.
  EXPECT_EQ(w->frames, std::vector<int>{0});
  world.Tick(kFrame);
  world.Tick(kFrame);
  EXPECT_EQ(w->frames, (std::vector<int>{0, 1, 2}));
}

TEST(Routine, StopByHandleAndEndWithTheObject) {
  World world;
  GameObject* o = world.CreateGameObject("a");
  auto* w = o->AddComponent<Waiter>();
  RoutineHandle h = w->StartRoutine(w->Ticker());
  EXPECT_TRUE(w->IsRoutineRunning(h));
  // Half a tick long, so it finishes by itself in the first tick, while the ticker goes on.
  RoutineHandle done = w->StartRoutine(w->WaitScaled(0.05f));
  world.Tick(kFrame);
  EXPECT_FALSE(w->IsRoutineRunning(done)) << "a finished routine no longer runs";
  // StopRoutine empties the handle it is given, so a copy is needed to ask about the stopped
  // routine afterwards.
  const RoutineHandle stopped = h;
  w->StopRoutine(h);
  EXPECT_FALSE(h);
  EXPECT_FALSE(w->IsRoutineRunning(stopped));
  world.Tick(kFrame);
  EXPECT_EQ(w->frames.size(), 3u);  // two ticks and the finished wait

  w->StartRoutine(w->Ticker());
  // Just the new ticker is counted; the finished and the stopped routine no longer are.
  EXPECT_EQ(world.routines().Count(), 1u);
  world.Destroy(o);
  world.Tick(kFrame);
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(Routine, DeactivatingTheObjectStopsItsRoutines) {
  World world;
  GameObject* o = world.CreateGameObject("a");
  auto* w = o->AddComponent<Waiter>();
  w->StartRoutine(w->Ticker());
  o->SetActive(false);
  world.Tick(kFrame);
  // The single entry comes from starting the routine; the tick after deactivation adds none.
  EXPECT_EQ(w->frames.size(), 1u);
}

TEST(Routine, PhysicsStepWaitsFollowTheStepsNotTheFrames) {
  World world;
  auto* w = world.CreateGameObject("a")->AddComponent<Waiter>();
  int steps = 0;
  w->StartRoutine(w->StepCounter(steps));
  world.time().fixedDeltaTime = 0.02f;
  world.Tick(0.1f);
  // One 0.1 s tick holds five steps of 0.02 s, and the routine resumes after each of them, not
  // once per frame.
  EXPECT_EQ(steps, 5);
  world.time().timeScale = 0.0f;
  world.Tick(0.1f);
  EXPECT_EQ(steps, 5);
}

// Stands for the physics world: starts a routine from inside the step, as a
// contact notification does.
class StartsInStep : public WorldSystem {
 public:
  StartsInStep(Waiter& waiter, int& steps) : waiter_(waiter), steps_(steps) {}
  void PhysicsStep() override {
    // Called on every step, but only the first may start a routine; more of them would each add to
    // the count.
    if (started_) return;
    started_ = true;
    waiter_.StartRoutine(waiter_.StepCounter(steps_));
  }

 private:
  Waiter& waiter_;
  int& steps_;
  bool started_ = false;
};

TEST(Routine, AStepWaitStartedDuringAStepEndsAfterTheNextStep) {
  World world;
  auto* w = world.CreateGameObject("a")->AddComponent<Waiter>();
  int steps = 0;
  world.AddSystem(std::make_unique<StartsInStep>(*w, steps));
  // A tick of exactly one step length runs one step. The wait begins inside that step, and the
  // step's end must not satisfy it.
  world.Tick(world.time().fixedDeltaTime);
  EXPECT_EQ(steps, 0) << "the step that started it does not count";
  world.Tick(world.time().fixedDeltaTime);
  EXPECT_EQ(steps, 1);
}

TEST(Routine, InvokeCallsOnceAfterTheDelayUnlessCancelled) {
  World world;
  auto* w = world.CreateGameObject("a")->AddComponent<Waiter>();
  int calls = 0;
  w->Invoke("again", 0.25f, [&] { ++calls; });
  w->Invoke("cancelled", 0.25f, [&] { calls += 100; });
  EXPECT_TRUE(w->IsInvoking("again"));
  w->CancelInvoke("cancelled");
  for (int i = 0; i < 5; ++i) world.Tick(kFrame);
  // The 0.25 s delay is over on the third tick, and the two further ticks show that it does not
  // repeat. Had the cancelled call run, it would have added 100.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(w->IsInvoking("again"));
}

}  // namespace
}  // namespace bf
