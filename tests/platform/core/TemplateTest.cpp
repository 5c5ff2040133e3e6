/*
 * Writes small JSON templates into a temporary folder, loads them through a World that reads from
 * that folder, and checks the objects that Instantiate and the pool make from them. Component
 * types are registered beforehand, because the JSON picks types and fields by their registered
 * names. Files must be on disk before they are loaded. References are checked by address against
 * objects found by path inside the same copy, which tells a remapped reference from one that
 * points into another copy.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// Holds a number, references to an object, a component and a list of transforms, and a template,
// so that one rig exercises each kind of field. awakeCount is not registered, so JSON cannot set
// it and it changes only through Awake.
class Linker : public Component {
 public:
  float power = 1.0f;
  Ref<GameObject> partner;
  Ref<Linker> peer;
  std::vector<Ref<Transform>> points;
  TemplateRef spawn;
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

// The initializer runs before main, so the type is known by the time a test loads JSON. The JSON
// must say "TestLinker", the registered name, not the C++ class name.
const bool kRegistered = ComponentRegistrar<Linker>("TestLinker")
                             .Field("power", &Linker::power)
                             .Field("partner", &Linker::partner)
                             .Field("peer", &Linker::peer)
                             .Field("points", &Linker::points)
                             .Field("spawn", &Linker::spawn)
                             .Register();

// Authored values kept in a nested struct.
class Tuned : public Component {
 public:
  // Fields in here need two member pointers to register: one to the struct in the component, one
  // to the value in the struct.
  struct Settings {
    float reach = 1.0f;
    Ref<GameObject> anchor;
  };
  Settings settings;
};

// The nesting does not show in the JSON: "reach" and "anchor" stand directly in the component's
// entry, with no "settings" object around them.
const bool kTunedRegistered = ComponentRegistrar<Tuned>("TestTuned")
                                  .Field("reach", &Tuned::settings, &Tuned::Settings::reach)
                                  .Field("anchor", &Tuned::settings, &Tuned::Settings::anchor)
                                  .Register();

class Templates : public ::testing::Test {
 protected:
  // Turns a name such as "Rig/Rig" into dir/Rig/Rig.json. The folder is made first because an
  // ofstream does not create one and would drop the text silently. The temporary stream closes at
  // the end of its statement, so the file is complete when Write returns.
  void Write(const std::string& name, const std::string& json) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / (name + ".json")) << json;
  }
  test::TempDir dir;
};

// Reference paths start at the object that holds the component, and an empty path means that
// object itself. "peer" names the object "arm", yet the field receives the Linker on it.
constexpr const char* kRig = R"({
  "name": "Rig",
  "components": [ { "type": "TestLinker", "power": 2.5, "partner": "arm/hand", "peer": "arm",
                    "points": ["", "arm/hand"], "spawn": "Props/Ball" } ],
  "children": [
    { "name": "arm", "position": [1, 2], "rotation": 90,
      "components": [ { "type": "TestLinker", "partner": "" } ],
      "children": [ { "name": "hand", "position": [1, 0] } ] }
  ]
})";

TEST_F(Templates, CopyRemapsReferencesInsideTheCopyAndKeepsOthers) {
  Write("Rig/Rig", kRig);
  Write("Props/Ball", R"({ "name": "Ball" })");
  World world(WorldOptions{1, dir.path().string()});
  auto rig = world.resources().LoadTemplate("Rig/Rig");
  ASSERT_TRUE(rig);
  GameObject* outside = world.CreateGameObject("outside");

  // Two copies of one template are alive together, so a reference that landed in the wrong copy
  // would fail the address checks.
  GameObject* a = world.Instantiate(TemplateRef(rig));
  GameObject* b = world.Instantiate(TemplateRef(rig), Vec3(10, 0, 0), QuatFromZ(0));
  ASSERT_TRUE(a && b);
  auto* la = a->GetComponent<Linker>();
  auto* lb = b->GetComponent<Linker>();
  EXPECT_FLOAT_EQ(la->power, 2.5f);
  EXPECT_EQ(la->partner.Get(), &a->transform().Find("arm/hand")->gameObject());
  EXPECT_EQ(lb->partner.Get(), &b->transform().Find("arm/hand")->gameObject());
  EXPECT_EQ(la->peer.Get(), a->transform().Find("arm")->gameObject().GetComponent<Linker>());
  ASSERT_EQ(lb->points.size(), 2u);
  EXPECT_EQ(lb->points[0].Get(), &b->transform());
  EXPECT_EQ(la->spawn.Root(), lb->spawn.Root()) << "a resource template stays shared";
  EXPECT_EQ(la->awakeCount, 1);

  // World pose of the nested hand: arm at (1,2) turned 90 degrees, hand 1 unit along the arm's x.
  Vec3 hand = b->transform().Find("arm/hand")->position();
  // The root adds (10, 0), the arm (1, 2), and the hand's local (1, 0) turned by 90 degrees
  // becomes (0, 1): together (11, 3).
  EXPECT_NEAR(hand.x, 11.0f, 1e-4f);
  EXPECT_NEAR(hand.y, 3.0f, 1e-4f);

  // Copying a live object: references to objects outside the copy stay as they are.
  la->partner = Ref<GameObject>(outside);
  // The copy is made from the object as it is now, with its changed partner. peer still points
  // inside a, so it has to move to the arm of c.
  GameObject* c = world.Instantiate(a);
  EXPECT_EQ(c->GetComponent<Linker>()->partner.Get(), outside);
  EXPECT_EQ(c->GetComponent<Linker>()->peer.Get(), c->transform().Find("arm")->gameObject().GetComponent<Linker>());
}

TEST_F(Templates, NestedSettingsAreReadByNameAndCopiedWithReferencesRemapped) {
  Write("Rig/Tuned", R"({ "name": "Rig", "components": [ { "type": "TestTuned", "reach": 4.5, "anchor": "tip" } ],
                          "children": [ { "name": "tip" } ] })");
  World world(WorldOptions{1, dir.path().string()});
  auto rig = world.resources().LoadTemplate("Rig/Tuned");
  ASSERT_TRUE(rig);
  GameObject* a = world.Instantiate(TemplateRef(rig));
  // The second copy comes from a live object and not from the template, so the nested fields are
  // checked on both ways of copying.
  GameObject* b = world.Instantiate(a);
  for (GameObject* copy : {a, b}) {
    const Tuned* tuned = copy->GetComponent<Tuned>();
    ASSERT_NE(tuned, nullptr);
    EXPECT_FLOAT_EQ(tuned->settings.reach, 4.5f);
    EXPECT_EQ(tuned->settings.anchor.Get(), &copy->transform().Find("tip")->gameObject());
  }
}

// The map places one ball template twice, with an override on the first only, next to content that
// cannot be read. One bad entry must not stop the rest from loading.
TEST_F(Templates, NestedTemplatesTakeOverridesAndBadContentIsSkipped) {
  Write("Props/Ball", R"({ "name": "Ball", "components": [ { "type": "TestLinker", "power": 1 } ] })");
  Write("Level/Map", R"({
    "name": "Map",
    "children": [
      { "template": "Props/Ball", "name": "Ball A", "position": [3, 0], "set": { "TestLinker": { "power": 7, "partner": "Ball B" } } },
      { "template": "Props/Ball", "name": "Ball B" },
      { "name": "junk", "components": [ { "type": "NoSuchType" }, { "type": "TestLinker", "power": "high", "nofield": 1 } ] },
      { "template": "Props/Missing" }
    ]
  })");
  World world(WorldOptions{1, dir.path().string()});
  auto map = world.resources().LoadTemplate("Level/Map");
  ASSERT_TRUE(map);
  GameObject* copy = world.Instantiate(TemplateRef(map));
  auto* ballA = copy->transform().Find("Ball A")->gameObject().GetComponent<Linker>();
  auto* ballB = copy->transform().Find("Ball B")->gameObject().GetComponent<Linker>();
  // "set" changes this placement alone: Ball A gets 7 while Ball B keeps the 1 written in the
  // ball's own file.
  EXPECT_FLOAT_EQ(ballA->power, 7.0f);
  EXPECT_FLOAT_EQ(ballB->power, 1.0f);
  // Ball A has no child called "Ball B", so a path given in an override is looked up from the map
  // that wrote it, not from the ball.
  EXPECT_EQ(ballA->partner.Get(), &copy->transform().Find("Ball B")->gameObject());
  EXPECT_NEAR(copy->transform().Find("Ball A")->position().x, 3.0f, 1e-5f);
  auto* junk = copy->transform().Find("junk")->gameObject().GetComponent<Linker>();
  // The unknown type before it and the unknown field inside it are passed over, and the Linker is
  // still added.
  ASSERT_NE(junk, nullptr);
  EXPECT_FLOAT_EQ(junk->power, 1.0f) << "a bad value leaves the default";
  // The entry whose template has no file still counts as a child, beside the two balls and junk.
  EXPECT_EQ(copy->transform().childCount(), 4);
}

TEST_F(Templates, MissingOrBrokenTemplatesYieldNone) {
  // This file exists but does not parse, whereas "Level/Nothing" has no file at all. Both give
  // null.
  Write("Level/Broken", "{ not json");
  World world(WorldOptions{1, dir.path().string()});
  EXPECT_EQ(world.resources().LoadTemplate("Level/Broken"), nullptr);
  EXPECT_EQ(world.resources().LoadTemplate("Level/Nothing"), nullptr);
  EXPECT_EQ(world.resources().LoadTemplate("../etc/passwd"), nullptr);
  EXPECT_EQ(world.Instantiate(TemplateRef()), nullptr);
}

// Copies are counted and recycled by template, so handing back the balls leaves the box alone.
TEST_F(Templates, PoolReusesCopiesPerTemplateAndRecyclesThemAll) {
  Write("Props/Ball", R"({ "name": "Ball", "components": [ { "type": "TestLinker" } ] })");
  Write("Props/Box", R"({ "name": "Box" })");
  World world(WorldOptions{1, dir.path().string()});
  TemplateRef ball(world.resources().LoadTemplate("Props/Ball"));
  TemplateRef box(world.resources().LoadTemplate("Props/Box"));
  ObjectPool& pool = Pool();
  GameObject* b1 = pool.Spawn(ball, Vec3(1, 0, 0));
  GameObject* b2 = pool.Spawn(ball, Vec3(2, 0, 0));
  GameObject* x1 = pool.Spawn(box, Vec3(3, 0, 0));
  EXPECT_NE(b1, b2);
  EXPECT_EQ(pool.CountOut(ball), 2);
  pool.RecycleAll(ball);
  // Recycling switches a copy off and keeps it, which is why b1 can still be read here.
  EXPECT_FALSE(b1->activeSelf());
  EXPECT_TRUE(x1->activeSelf()) << "other templates' copies stay out";
  GameObject* again = pool.Spawn(ball, Vec3(5, 0, 0));
  // Either ball may come back, as the pool's order is not part of what is checked.
  EXPECT_TRUE(again == b1 || again == b2);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_NEAR(again->transform().position().x, 5.0f, 1e-5f);
  EXPECT_EQ(again->GetComponent<Linker>()->awakeCount, 1) << "a reused copy does not wake again";
}

}  // namespace
}  // namespace bf
