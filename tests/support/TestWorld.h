#pragma once
// The headless world of the game folders' tests: real physics, and a run
// controller stand-in offered as the world's RunEvents for as long as the
// world lives. It is a World, so a test uses it as one.
#include "platform/core/World.h"
#include "support/RunEventsStandIn.h"

namespace bf::test {

class TestWorld : public World {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit TestWorld(WorldOptions options = {});

  // Runs `frames` frames of one physics step each.
  void Steps(int frames);
  // Runs frames until `steps` more physics steps have run, one at a time:
  // under slow motion one physics step takes several frames.
  void PhysicsSteps(int steps);

  RunEventsStandIn run;
};

}  // namespace bf::test
