/*
 * Checks a bounce pad that pushes a landing body over several steps. PadWorld makes a static pad 4
 * wide, and Drop() releases a small box just above it. A push runs as a routine of the world, so
 * two of the tests watch the number of routines to see pushes start, end and be cancelled; the
 * third compares the speeds they give.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Bouncy.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

struct PadWorld {
  PadWorld() {
    test::BoxSpec boxDesc;
    boxDesc.name = "pad";
    boxDesc.size = Vec2(4.0f, 0.5f);
    boxDesc.kind = test::Kind::Static;
    pad = test::MakeBox(world, boxDesc)->AddComponent<Bouncy>();
  }
  Rigidbody* Drop(float x) {
    test::BoxSpec boxDesc;
    boxDesc.position = Vec3(x, 0.6f, 0.0f);
    boxDesc.size = Vec2(0.5f, 0.5f);
    return test::BodyOf(test::MakeBox(world, boxDesc));
  }
  World world;
  Bouncy* pad = nullptr;
};

TEST(Bouncy, ABodyRestingOnThePadIsPushedOnceOnly) {
  PadWorld w;
  w.pad->settings._BounceForce = 0.001f;  // too weak to lift it: it stays in contact
  w.Drop(1.0f);
  // One sample is taken after each step, so the list shows how many pushes overlap and, by
  // counting the ones, how many steps were spent pushing. A second push would raise that count
  // above 5.
  std::vector<std::size_t> running;
  for (int i = 0; i < 20; ++i) {
    w.world.Tick(test::kStep);
    running.push_back(w.world.routines().Count());
  }
  EXPECT_EQ(*std::max_element(running.begin(), running.end()), 1u) << "one push at a time";
  EXPECT_EQ(running.back(), 0u) << "staying on the pad starts no new push";
  EXPECT_EQ(std::count(running.begin(), running.end(), 1u), 5) << "one push of _BounceFrames steps";
}

TEST(Bouncy, AnEdgeLandingBouncesHarderThanACentreLanding) {
  auto upSpeed = [](float x) {
    // Each call builds its own world, so the two landings cannot affect each other.
    PadWorld w;
    w.pad->settings._BounceForce = 300.0f;
    Rigidbody* body = w.Drop(x);
    float best = 0.0f;
    for (int i = 0; i < 20; ++i) {
      w.world.Tick(test::kStep);
      // Keeps the peak, as gravity slows the body again once the push is over.
      best = std::max(best, glm::length(body->velocity()));
    }
    return best;
  };
  // The pad reaches 2 units to each side, so 1.5 is three quarters of the way out and 0.3 is close
  // to the centre.
  EXPECT_GT(upSpeed(1.5f), upSpeed(0.3f) * 1.5f);
}

TEST(Bouncy, SwitchingThePadOffStopsItsPushes) {
  PadWorld w;
  w.pad->settings._BounceForce = 0.001f;
  w.Drop(1.0f);
  // Stops at the first step with a push running; the bound of 20 ends the loop if the box never
  // lands.
  for (int i = 0; i < 20 && w.world.routines().Count() == 0; ++i) w.world.Tick(test::kStep);
  ASSERT_EQ(w.world.routines().Count(), 1u) << "landed: a push runs";
  w.pad->SetEnabled(false);
  // Read without another step: disabling the pad has to end the routine at once, not on the next
  // frame.
  EXPECT_EQ(w.world.routines().Count(), 0u);
}

}  // namespace
}  // namespace bf
