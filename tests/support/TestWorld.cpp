#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

namespace bf::test {

namespace {
// Even at the slowest time scale a physics step comes within this many frames.
constexpr int kMaxFramesPerStep = 1000;
}  // namespace

TestWorld::TestWorld(WorldOptions options) : World(std::move(options)), run(*this) { PhysicsWorld::Of(*this); }

void TestWorld::Steps(int frames) {
  for (int i = 0; i < frames; ++i) Tick(kStep);
}

void TestWorld::PhysicsSteps(int steps) {
  for (int i = 0; i < steps; ++i) {
    const long long before = time().physicsStepCount;
    for (int frame = 0; frame < kMaxFramesPerStep && time().physicsStepCount == before; ++frame) Tick(kStep);
    if (time().physicsStepCount != before + 1) {
      ADD_FAILURE() << "expected one physics step, got " << time().physicsStepCount - before;
      return;
    }
  }
}

}  // namespace bf::test
