/*
 * Tests the reset and launch of a map against a small one written to a temporary directory, so the
 * results do not depend on the game's own content. The fixture writes the map and its two props,
 * loads them through the world's resources and keeps the live map. The tests then repeat the calls
 * of a run: list the holders, choose a prop, reset, launch the spawners. Removal takes effect in a
 * later tick, so they tick before checking that objects are gone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "HazardTestKit.h"
#include "hazards/Map.h"
#include "hazards/Prop.h"
#include "hazards/PropHolder.h"
#include "hazards/Spawner.h"
#include "platform/core/Resources.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// One template is paired with one pose, and "decor" between the holders shows that children
// without a PropHolder are skipped. Equal minimum and maximum delays make the spawn times exact.
constexpr const char* kMap = R"({
  "name": "Map",
  "components": [ { "type": "Map", "ID": 3, "_PropTemplates": ["Props/Spike"], "_ListTranForm": ["pose0"] } ],
  "children": [
    { "name": "fixed", "components": [ { "type": "Prop" } ] },
    { "name": "pose0", "position": [4, 1], "rotation": 30 },
    { "name": "holderA", "position": [2, 3], "components": [ { "type": "PropHolder" } ] },
    { "name": "decor" },
    { "name": "holderB", "position": [-2, 3], "components": [ { "type": "PropHolder" } ] },
    { "name": "spawner", "position": [0, 10],
      "components": [ { "type": "Spawner", "_amount": 4, "_minDelay": 0.5, "_maxDelay": 0.5,
                        "_TemplatesSpawner": ["Props/Crate"] } ] }
  ]
})";

class MapFixture : public ::testing::Test {
 protected:
  // The files are written before the world loads the map, since the map refers to both props by
  // path.
  MapFixture() {
    Write("Level/Test", kMap);
    Write("Props/Spike", R"({ "name": "Spike", "components": [ { "type": "Prop" } ] })");
    Write("Props/Crate",
          R"({ "name": "Crate", "components": [ { "type": "Rigidbody" }, { "type": "BoxCollider" } ] })");
    world = std::make_unique<World>(WorldOptions{7, dir.path().string()});
    GameObject* copy = world->Instantiate(TemplateRef(world->resources().LoadTemplate("Level/Test")));
    map = copy->GetComponent<Map>();
  }
  void Write(const std::string& name, const std::string& json) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / (name + ".json")) << json;
  }
  TemplateRef Spike() { return TemplateRef(world->resources().LoadTemplate("Props/Spike")); }
  // Every live object of the map that carries a Prop, by name.
  std::vector<std::string> PropNames() const {
    std::vector<std::string> names;
    for (Prop* prop : map->gameObject().GetComponentsInChildren<Prop>()) {
      // A destroyed object stays in the tree until a tick, so those already marked are left out of
      // the count.
      if (!prop->gameObject().IsDestroyRequested()) names.push_back(prop->gameObject().name());
    }
    return names;
  }
  // What the run controller does between two runs.
  void ResetRun() {
    for (const Ref<PropHolder>& holder : holders) holder->Reset(false);
    map->MapReset();
  }

  // Declared before the world, so it is destroyed after it and the files outlive their reader.
  test::TempDir dir;
  std::unique_ptr<World> world;
  Map* map = nullptr;
  std::vector<Ref<PropHolder>> holders;
};

TEST_F(MapFixture, PropPlaceListsTheHoldersInChildOrderOnEveryRead) {
  holders = map->PropPlace();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->gameObject().name(), "holderA");
  EXPECT_EQ(holders[1]->gameObject().name(), "holderB");
  EXPECT_EQ(map->PropPlace().size(), 4u) << "a second read appends the holders again";
}

// Two resets without a tick between them, then one after a tick, cover copies still waiting for
// removal as well as those already gone.
TEST_F(MapFixture, ResettingTwiceLeavesOneCopyOfEveryFixedHazardAndChosenProp) {
  holders = map->PropPlace();
  EXPECT_EQ(PropNames(), std::vector<std::string>{"fixed"});
  holders[0]->GetProp(Spike());
  ResetRun();
  ResetRun();
  world->Tick(test::kStep);
  ResetRun();
  world->Tick(test::kStep);

  const auto names = PropNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "fixed"), 0) << "the authored hazard is replaced";
  ASSERT_EQ(names.size(), 2u) << "one fixed hazard, one chosen prop";
  ASSERT_EQ(map->_AllProp.size(), 1u);
  Transform& fixed = map->_AllProp[0]->transform();
  EXPECT_EQ(fixed.parent(), &map->transform());
  EXPECT_NEAR(fixed.localPosition().x, 4.0f, 1e-5f);
  EXPECT_NEAR(fixed.localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(fixed.localEulerAngles().z, 30.0f, 1e-3f);
  ASSERT_TRUE(holders[0]->_PropCurrent);
  EXPECT_FALSE(holders[1]->_PropCurrent) << "a holder without a chosen prop stays empty";
}

// With no poses the single template has no partner at index 0, so nothing is created, while the
// authored hazard is still removed.
TEST_F(MapFixture, AFixedHazardWithoutAPoseIsLeftOutInsteadOfReadPastTheList) {
  map->_ListTranForm.clear();
  map->MapReset();
  world->Tick(test::kStep);
  EXPECT_TRUE(map->_AllProp.empty());
  EXPECT_TRUE(PropNames().empty());
}

TEST_F(MapFixture, SpawnersStartAtLaunchAndAResetStopsThemAndClearsWhatTheyDropped) {
  auto* spawner = map->transform().Find("spawner")->gameObject().GetComponent<Spawner>();
  map->Spawner();
  EXPECT_EQ(spawner->_ListSpawn.size(), 1u) << "the first body comes at once";
  for (int i = 0; i < 40; ++i) world->Tick(test::kStep);  // 0.67 s: a second body at 0.5 s
  ASSERT_EQ(spawner->_ListSpawn.size(), 2u);
  // A copy of the references, because the reset empties the spawner's own list and the bodies must
  // still be checked afterwards.
  std::vector<Ref<GameObject>> dropped = spawner->_ListSpawn;

  map->MapReset();
  world->Tick(test::kStep);
  for (const Ref<GameObject>& body : dropped) EXPECT_FALSE(body) << "a replay starts from a clean map";
  // Two seconds hold four delays of 0.5, and two of the four bodies are still due, so a routine
  // left running would show up in the list.
  for (int i = 0; i < 120; ++i) world->Tick(test::kStep);
  EXPECT_TRUE(spawner->_ListSpawn.empty()) << "the spawn routine was stopped";
  EXPECT_FALSE(spawner->IsSpawning());
}

}  // namespace
}  // namespace bf
