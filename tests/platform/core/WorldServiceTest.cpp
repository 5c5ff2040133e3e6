/*
 * Checks two duties of a World: finding a service that a component offers, and running systems
 * that are added while a frame is under way. Beacon offers itself on Awake and withdraws on
 * OnDestroy, so its lifetime decides what GetService returns. Spawning notes its id in a shared
 * list, which then shows the order of the calls.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace bf {
namespace {

class Beacon : public Component {
 public:
  void Awake() override { world().ProvideService<Beacon>(this); }
  // Passing this lets the world see who is leaving, so an older Beacon cannot remove a newer one.
  void OnDestroy() override { world().WithdrawService<Beacon>(this); }
};

TEST(WorldService, SceneComponentIsFoundInItsOwnWorldOnlyWhileItLives) {
  World first;
  World second;
  GameObject* object = first.CreateGameObject("beacon");
  Beacon* beacon = object->AddComponent<Beacon>();
  EXPECT_EQ(first.GetService<Beacon>(), beacon);
  EXPECT_EQ(second.GetService<Beacon>(), nullptr);
  first.Destroy(object);
  // The frame lets the destruction finish before the service is looked up again.
  first.Tick(1.0f / 60.0f);
  EXPECT_EQ(first.GetService<Beacon>(), nullptr);
}

TEST(WorldService, AnOlderCopyLeavingDoesNotWithdrawTheNewerOne) {
  World world;
  GameObject* older = world.CreateGameObject("older");
  older->AddComponent<Beacon>();
  // The newer Beacon takes the older one's place as soon as it is added.
  Beacon* newer = world.CreateGameObject("newer")->AddComponent<Beacon>();
  world.Destroy(older);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(world.GetService<Beacon>(), newer);
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

// A system that brings others into the world from its own hook, as lazily
// made systems (the tween runner, the UI) are.
class Spawning : public WorldSystem {
 public:
  Spawning(World& world, std::vector<int>& calls, int id) : world_(world), calls_(calls), id_(id) {}
  void AfterUpdate() override {
    calls_.push_back(id_);
    // Only the system with id 0 adds others, and only once; otherwise each frame would add sixteen
    // more.
    if (id_ == 0 && !spawned_) {
      spawned_ = true;
      // These join while the world is still going through its systems, so that pass must cope with
      // a growing list.
      for (int i = 1; i <= 16; ++i) world_.AddSystem(std::make_unique<Spawning>(world_, calls_, i));
    }
  }

 private:
  World& world_;
  std::vector<int>& calls_;
  int id_;
  bool spawned_ = false;
};

TEST(WorldSystems, ASystemAddedByAHookJoinsTheFrameItWasAddedIn) {
  std::vector<int> calls;
  World world;
  world.AddSystem(std::make_unique<Spawning>(world, calls, 0));
  world.Tick(1.0f / 60.0f);
  // One maker and sixteen additions give 17. The assertion stops the test here, before the loop
  // could index past a shorter list.
  ASSERT_EQ(calls.size(), 17u) << "every system ran once, the new ones after the one that made them";
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(calls[i], i);
}

}  // namespace
}  // namespace bf
