/*
 * Drives a spawner frame by frame and inspects the bodies it keeps in _ListSpawn. Spawn makes the
 * first body within the call, and a routine adds the others as the world ticks, each after a wait
 * between _minDelay and _maxDelay. Tests fill in the settings before Spawn, and ResetSpawn ends
 * the routine and removes the bodies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HazardTestKit.h"
#include "hazards/Spawner.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"

namespace bf {
namespace {

// Triggers, so crates spawned into one another do not push each other about.
constexpr const char* kCrate = R"({ "name": "Crate", "components": [
  { "type": "Rigidbody", "useGravity": false }, { "type": "BoxCollider", "isTrigger": true } ] })";

struct Fixture {
  Fixture() {
    crate = TemplateRef(world.resources().ParseTemplate(kCrate, "Crate"));
    GameObject* object = world.CreateGameObject("spawner");
    object->transform().SetPosition(Vec3(5.0f, 10.0f, 3.0f));
    spawner = object->AddComponent<Spawner>();
    spawner->settings._TemplatesSpawner = {crate};
  }
  // Both runs of the repeat test build their world from these same options, which their equal
  // random draws depend on.
  World world{WorldOptions{11, {}}};
  TemplateRef crate;
  Spawner* spawner = nullptr;
};

struct CountCase {
  int amount;
  float delay;  // both ends of the wait range, seconds; frames are 0.125 s
  float timeScale;
  // Its length also sets how long the case runs: n entries mean n - 1 ticks.
  std::vector<int> countAfterFrame;  // bodies spawned after frames 0 (the launch), 1, 2, ...
};

class SpawnerCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(SpawnerCounts, SpawnsAtOnceThenAfterEachWait) {
  const CountCase& c = GetParam();
  Fixture f;
  f.spawner->settings._amount = c.amount;
  // Equal ends take the chance out of the wait, so exact counts can be expected.
  f.spawner->settings._minDelay = f.spawner->settings._maxDelay = c.delay;
  f.world.time().timeScale = c.timeScale;
  f.spawner->Spawn();
  // Read before any tick, so entry 0 shows what Spawn made within the call.
  std::vector<int> counts{static_cast<int>(f.spawner->_ListSpawn.size())};
  while (counts.size() < c.countAfterFrame.size()) {
    f.world.Tick(0.125f);
    counts.push_back(static_cast<int>(f.spawner->_ListSpawn.size()));
  }
  EXPECT_EQ(counts, c.countAfterFrame);
}

// A 0.25 s wait ends on the second frame of 0.125 s, giving 1, 1, 2. At half speed a frame brings
// 0.0625 s of game time, so a wait of 0.125 s also takes two. The repeated last counts show that
// spawning stops at the amount.
INSTANTIATE_TEST_SUITE_P(
    Waits, SpawnerCounts,
    ::testing::Values(CountCase{0, 0.0f, 1.0f, {0, 0, 0, 0}},           // nothing to spawn
                      CountCase{3, 0.0f, 1.0f, {1, 2, 3, 3, 3}},        // one per frame
                      CountCase{3, 0.25f, 1.0f, {1, 1, 2, 2, 3, 3, 3}},  // every other frame
                      CountCase{2, 0.125f, 0.5f, {1, 1, 2, 2}}));       // slow motion stretches the wait

TEST(Spawner, BodiesFallFromTheZoneAtZEqualZeroWithAWholeDegreeTurn) {
  Fixture f;
  f.spawner->settings._amount = 30;
  // Around the spawner's x of 5, a zone 4 wide runs from 3 to 7, the limits checked below.
  f.spawner->settings._zone = Vec2(4.0f, 2.0f);
  f.spawner->settings._minDelay = f.spawner->settings._maxDelay = 0.0f;
  f.spawner->settings._minStartSpeed = 3.0f;
  f.spawner->settings._maxStartSpeed = 8.0f;
  f.spawner->Spawn();
  float minX = 1e9f, maxX = -1e9f;
  // With no delay one body comes per frame, so the 29 after the first are out before these 40
  // frames end.
  for (int i = 0; i < 40; ++i) f.world.Tick(1.0f / 60.0f);
  ASSERT_EQ(f.spawner->_ListSpawn.size(), 30u);
  for (const Ref<GameObject>& body : f.spawner->_ListSpawn) {
    ASSERT_TRUE(body);
    Transform& t = body->transform();
    EXPECT_EQ(t.parent(), &f.spawner->transform());
    const Vec3 p = t.position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    EXPECT_GE(p.x, 3.0f);
    EXPECT_LE(p.x, 7.0f);
    EXPECT_EQ(p.z, 0.0f) << "spawned in the play plane, not at the spawner's depth";
    const float turn = t.eulerAngles().z;
    EXPECT_NEAR(turn, std::round(turn), 1e-2f) << "whole degrees";
    // The crates ignore gravity, so they still move at their start speed of 3 to 8, straight down.
    const Vec3 v = body->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_LE(v.y, -3.0f + 1e-3f);
    EXPECT_GE(v.y, -8.0f - 1e-3f);
  }
  EXPECT_GT(maxX - minX, 2.0f) << "positions spread over the zone";
}

TEST(Spawner, TheSameSeedDropsTheSameBodies) {
  auto positions = [] {
    Fixture f;
    f.spawner->settings._amount = 5;
    f.spawner->settings._minDelay = 0.0f;
    // Unequal ends make the waits random too, so the comparison also covers their draws.
    f.spawner->settings._maxDelay = 0.2f;
    f.spawner->Spawn();
    for (int i = 0; i < 30; ++i) f.world.Tick(1.0f / 60.0f);
    std::vector<float> out;
    for (const Ref<GameObject>& body : f.spawner->_ListSpawn) {
      out.push_back(body->transform().position().x);
      out.push_back(body->transform().eulerAngles().z);
    }
    return out;
  };
  EXPECT_EQ(positions(), positions());
}

TEST(Spawner, ResetStopsTheRoutineAndRemovesItsBodies) {
  Fixture f;
  f.spawner->settings._amount = 10;
  f.spawner->settings._minDelay = f.spawner->settings._maxDelay = 0.0f;
  f.spawner->Spawn();
  f.world.Tick(0.1f);
  // Copied because ResetSpawn empties the list, while these handles can still tell whether the
  // bodies are gone.
  std::vector<Ref<GameObject>> dropped = f.spawner->_ListSpawn;
  f.spawner->ResetSpawn();
  // At zero delay a routine still running would add a body on each of these frames.
  f.world.Tick(0.1f);
  f.world.Tick(0.1f);
  EXPECT_TRUE(f.spawner->_ListSpawn.empty());
  for (const Ref<GameObject>& body : dropped) EXPECT_FALSE(body);
  f.spawner->ResetSpawn();  // nothing running: harmless
}

}  // namespace
}  // namespace bf
