/*
 * Places a loose body inside a vent's trigger and watches what the vent starts on the following
 * steps: overlapping push routines, a lift, and a slow-time call when the run is in showcase mode.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Steam.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

struct VentWorld {
  VentWorld() {
    test::BoxSpec boxDesc;
    boxDesc.name = "vent";
    boxDesc.size = Vec2(3.0f, 3.0f);
    boxDesc.kind = test::Kind::Static;
    boxDesc.trigger = true;
    steam = test::MakeBox(world, boxDesc)->AddComponent<Steam>();
    test::BoxSpec box;
    box.size = Vec2(0.5f, 0.5f);
    box.gravity = false;
    body = test::BodyOf(test::MakeBox(world, box));
  }
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
  Steam* steam = nullptr;
  Rigidbody* body = nullptr;
};

TEST(Steam, PushesStartedOnConsecutiveStepsOverlapUpToTheirLength) {
  VentWorld w;
  w.steam->settings._SteamFoece = 0.0001f;  // keep the body inside
  std::size_t most = 0;
  for (int i = 0; i < 10; ++i) {
    w.world.Tick(test::kStep);
    // Each step of contact starts a push while earlier ones still run, so the count climbs until
    // the oldest ends as a new one begins, at _BounceFrames.
    most = std::max(most, w.world.routines().Count());
  }
  EXPECT_EQ(most, static_cast<std::size_t>(w.steam->settings._BounceFrames));
  EXPECT_EQ(w.run.slowTimeCalls, 0) << "no freeze-frame outside the showcase";
}

TEST(Steam, LiftsABodyAlongItsDirection) {
  VentWorld w;
  w.steam->settings._SteamFoece = 30.0f;
  w.world.Steps(10);
  EXPECT_GT(w.body->velocity().y, 1.0f);
  EXPECT_NEAR(w.body->velocity().x, 0.0f, 1e-4f);
}

TEST(Steam, StartsTheShowcaseFreezeFrameOncePerVent) {
  VentWorld w;
  w.run.showcase = true;
  w.steam->settings._SteamFoece = 0.0001f;
  // Ten steps of contact would give ten calls if the vent did not remember its first.
  w.world.Steps(10);
  EXPECT_EQ(w.run.slowTimeCalls, 1);
  EXPECT_TRUE(w.steam->_isSlow);
}

}  // namespace
}  // namespace bf
