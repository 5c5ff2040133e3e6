#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace bf {
namespace {

class Beacon : public Component {
 public:
  void Awake() override { world().ProvideService<Beacon>(this); }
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
  first.Tick(1.0f / 60.0f);
  EXPECT_EQ(first.GetService<Beacon>(), nullptr);
}

TEST(WorldService, AnOlderCopyLeavingDoesNotWithdrawTheNewerOne) {
  World world;
  GameObject* older = world.CreateGameObject("older");
  older->AddComponent<Beacon>();
  Beacon* newer = world.CreateGameObject("newer")->AddComponent<Beacon>();
  world.Destroy(older);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(world.GetService<Beacon>(), newer);
}

}  // namespace
}  // namespace bf
