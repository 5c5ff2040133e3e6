/*
 * Tests routines that wait and then call an action, either in game time, which follows the time
 * scale, or in real time, which does not. A component in a small world starts them, and fixed
 * frames of 0.1 seconds move them along.
 */
#include "services/TolvaneDelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace bf::Pravak::Delay {
namespace {

constexpr float kFrame = 0.1f;

class TolvaneDelays : public ::testing::Test {
 protected:
  // `owner_` is created from `world_`, so `world_` has to stay declared before it.
  TolvaneDelays() : owner_(world_.CreateGameObject("owner")->AddComponent<Component>()) {}
  // The frame at which each call ran, in the order they ran.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world_.Tick(kFrame);
  }
  // Entries read like "real@5", giving both the order of the calls and the frame of each.
  void Note(const std::string& what) { calls_.push_back(what + "@" + std::to_string(Time::frameCount())); }
  World world_;
  Component* owner_;
  std::vector<std::string> calls_;
};

TEST_F(TolvaneDelays, GameTimeWaitStretchesWithTheTimeScaleRealTimeDoesNot) {
  world_.time().timeScale = 0.5f;
  owner_->StartRoutine(TolvaneDelay::wait(0.5f, [this] { Note("game"); }));
  owner_->StartRoutine(TolvaneDelay::waitRealTime(0.5f, [this] { Note("real"); }));
  Run(12);
  // At half speed a frame adds 0.05 seconds of game time, so 0.5 seconds take ten frames against
  // five in real time. Twelve frames are run to leave room for a call that comes late or twice.
  EXPECT_EQ(calls_, (std::vector<std::string>{"real@5", "game@10"}));
}

TEST_F(TolvaneDelays, ActionsWithAnArgumentReceiveIt) {
  int got = 0;
  std::string text;
  owner_->StartRoutine(TolvaneDelay::wait<int>(0.2f, [&](int v) { got = v; }, 42));
  owner_->StartRoutine(TolvaneDelay::waitRealTime<std::string>(0.2f, [&](std::string v) { text = v; }, "coins"));
  Run(1);
  // One frame is 0.1 of the 0.2 seconds, so the action must not have run yet.
  EXPECT_EQ(got, 0);
  Run(3);
  EXPECT_EQ(got, 42);
  EXPECT_EQ(text, "coins");
}

TEST_F(TolvaneDelays, WithoutAnActionTheRoutineEndsAtOnce) {
  const RoutineHandle plain = owner_->StartRoutine(TolvaneDelay::wait(5.0f, nullptr));
  const RoutineHandle real = owner_->StartRoutine(TolvaneDelay::waitRealTime(5.0f, nullptr));
  const RoutineHandle withArg = owner_->StartRoutine(TolvaneDelay::wait<int>(5.0f, nullptr, 1));
  // No frame has been run, so the routines must have ended inside StartRoutine and not after their
  // five seconds.
  EXPECT_FALSE(world_.routines().IsRunning(plain));
  EXPECT_FALSE(world_.routines().IsRunning(real));
  EXPECT_FALSE(world_.routines().IsRunning(withArg));
}

}  // namespace
}  // namespace bf::Pravak::Delay
