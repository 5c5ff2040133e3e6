/*
 * Runs a prop holder in a small world: a choice goes in through GetProp, the built copy is read
 * back from _PropCurrent, and Reset rebuilds or removes it. Copies are watched through Ref
 * handles, which read false once their object is gone, so a tick follows each Reset before they
 * are checked.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "hazards/Prop.h"
#include "hazards/PropHolder.h"
#include "platform/core/Resources.h"

namespace bf {
namespace {

struct Fixture {
  Fixture() {
    spike = TemplateRef(world.resources().ParseTemplate(R"({ "name": "Spike", "rotation": 45,
        "components": [ { "type": "Prop" } ] })", "Spike"));
    map = world.CreateGameObject("map");
    map->transform().SetPosition(Vec3(10.0f, -4.0f, 0.0f));
    GameObject* place = world.CreateGameObject("holder", &map->transform());
    // The map stands at (10, -4), so the holder's world position is (12, -1). A prop found at
    // world (2, 3) shows that the local numbers were used.
    place->transform().SetLocalPosition(Vec3(2.0f, 3.0f, 0.0f));
    holder = place->AddComponent<PropHolder>();
  }
  test::TestWorld world;
  // Bound to a member of world, so world must be declared first.
  test::RunEventsStandIn& run = world.run;
  TemplateRef spike;
  GameObject* map = nullptr;
  PropHolder* holder = nullptr;
};

TEST(PropHolder, PlacesTheChosenPropAtItsLocalPositionTakenAsAWorldPosition) {
  Fixture f;
  f.holder->GetProp(f.spike);
  GameObject* prop = f.holder->_PropCurrent.Get();
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->transform().parent(), &f.map->transform());
  const Vec3 p = prop->transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 3.0f, 1e-5f);
  // The template itself is turned by 45 degrees.
  EXPECT_NEAR(prop->transform().eulerAngles().z, 0.0f, 1e-3f) << "placed with no rotation";
}

TEST(PropHolder, ResetRebuildsTheChosenPropOrRemovesIt) {
  Fixture f;
  f.holder->GetProp(f.spike);
  Ref<GameObject> first = f.holder->_PropCurrent;
  f.holder->Reset(false);
  f.world.Tick(test::kStep);
  EXPECT_FALSE(first) << "the old copy is destroyed";
  ASSERT_TRUE(f.holder->_PropCurrent) << "a fresh copy replaces it";

  Ref<GameObject> second = f.holder->_PropCurrent;
  f.holder->Reset(true);
  f.world.Tick(test::kStep);
  EXPECT_FALSE(second);
  EXPECT_FALSE(f.holder->_PropCurrent);

  f.holder->GetProp(TemplateRef());  // the empty place
  f.world.Tick(test::kStep);
  EXPECT_FALSE(f.holder->_PropCurrent);
  EXPECT_EQ(f.map->GetComponentsInChildren<Prop>().size(), 0u);
}

TEST(PropHolder, ATapSelectsThePlaceThroughTheRunController) {
  Fixture f;
  f.holder->OnMouseUpAsButton();
  ASSERT_EQ(f.run.picked.size(), 1u);
  EXPECT_EQ(f.run.picked[0], f.holder);
}

}  // namespace
}  // namespace bf
