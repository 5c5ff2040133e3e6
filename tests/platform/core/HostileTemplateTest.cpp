// Broken or hostile template content: every case loads without a crash,
// logs one line naming the template and the key, and keeps the default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/SceneEvent.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

// A component with one field of each kind the cases damage, an event and an int, plus a method for
// the event to bind to.
class Trigger : public Component {
 public:
  SceneEvent onFire;
  // The cases expect 3 after a refused value, so a field wrongly set to zero would be noticed.
  int count = 3;
  void Fire() {}
};

// Runs during static initialisation, before any test body, so the type name used in the JSON below
// is already known when a template is parsed.
const bool kRegistered = ComponentRegistrar<Trigger>("HostileTestTrigger")
                             .Field("onFire", &Trigger::onFire)
                             .Field("count", &Trigger::count)
                             .Method("Fire", &Trigger::Fire)
                             .Register();

// One damaged template. The name also becomes part of the source path, which the logged line has
// to mention.
struct HostileCase {
  const char* name;
  const char* json;
  const char* line;  // part of the line it must log
};

// Each entry damages one thing, so one matching line is expected. Numbers sit just or far past a
// limit: 1e39 is above the largest float, about 3.4e38, and 4294967296 is 2^32, one more than a
// 32-bit mask can hold.
const HostileCase kCases[] = {
    {"name-number", R"({"name": 5})", "name of a node: wants a string, got number"},
    {"name-object", R"({"children": [{"template": "Hostile/none", "name": {"x": 1}}]})",
     "name of a copy of 'Hostile/none': wants a string, got object"},
    {"type-number", R"({"name": "Box", "components": [{"type": 7}]})",
     "type of a component of 'Box': wants a string, got number"},
    {"type-array", R"({"name": "Box", "components": [{"type": ["Camera"]}]})", "unknown component type '' on 'Box'"},
    {"template-number", R"({"children": [{"template": 3}]})", "template of a nested copy: wants a string"},
    {"position-huge", R"({"name": "Box", "position": [1e39, 0]})",
     "position of 'Box': item 0: 1e+39 is out of range for a float"},
    {"rotation-text", R"({"name": "Box", "rotation": "left"})", "rotation of 'Box': wants an array of numbers"},
    {"scale-huge", R"({"name": "Box", "scale": -1e300})", "scale of 'Box': -1e+300 is out of range"},
    {"layer-outside", R"({"name": "Box", "layer": 40})", "layer of 'Box': 40 is outside 0..31"},
    {"layer-fraction", R"({"name": "Box", "layer": 2.5})", "layer of 'Box': 2.5 is not a whole number"},
    {"active-text", R"({"name": "Box", "active": "yes"})", "active of 'Box': wants a number, got string"},
    {"enabled-text", R"({"name": "Box", "components": [{"type": "HostileTestTrigger", "enabled": "no"}]})",
     "enabled of HostileTestTrigger on 'Box'"},
    {"unknown-key", R"({"name": "Box", "colour": "#ff0000"})", "'Box' has an unknown key 'colour'"},
    {"components-object", R"({"name": "Box", "components": {"type": "Camera"}})",
     "components of 'Box' are not an array"},
    {"children-number", R"({"name": "Box", "children": 5})", "children of 'Box' are not an array"},
    {"set-text", R"({"children": [{"template": "Hostile/none", "set": "x"}]})", "set of 'Hostile/none' is not an object"},
    {"int-huge", R"({"name": "Box", "components": [{"type": "HostileTestTrigger", "count": 1e39}]})",
     "field count of HostileTestTrigger on 'Box': 1e+39 does not fit an int; it keeps its default"},
    {"mask-too-wide", R"({"name": "Box", "components": [{"type": "Camera", "cullingMask": 4294967296}]})",
     "field cullingMask of Camera on 'Box': 4294967296 does not fit a 32-bit mask"},
    {"enum-outside", R"({"name": "Box", "components": [{"type": "Camera", "clearFlags": 9}]})",
     "field clearFlags of Camera on 'Box': 9 is not one of the values"},
    {"binding-target-number",
     R"({"name": "Box", "components": [{"type": "HostileTestTrigger", "onFire": [{"target": 1, "type": "HostileTestTrigger", "method": "Fire"}]}]})",
     "field onFire of HostileTestTrigger on 'Box': item 0: target: wants a string"},
    {"binding-no-method",
     R"({"name": "Box", "components": [{"type": "HostileTestTrigger", "onFire": [{"target": "", "type": "HostileTestTrigger", "method": "Fyre"}]}]})",
     "HostileTestTrigger has no method 'Fyre' to bind"},
};

TEST(HostileTemplates, EachLoadsLogsTheFileAndKeyAndKeepsTheDefault) {
  World world;
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps lines logged by earlier cases out of the count.
    test::LogCapture log;
    const std::string source = std::string("Hostile/") + c.name;
    auto made = world.resources().ParseTemplate(c.json, source);
    // A bad value must not cost the whole template: the root is still built, and the checks below
    // read it.
    ASSERT_TRUE(made && made->root);
    int named = 0;
    for (const std::string& line : log.Lines()) {
      // Both parts must be in the same line; a message without the source path would not tell a
      // content author which template to open.
      if (line.find(c.line) != std::string::npos && line.find(source) != std::string::npos) ++named;
    }
    // Exactly one: zero means the fault went unreported, and two means it was reported twice.
    EXPECT_EQ(named, 1) << "no line naming " << source << " and '" << c.line << "'";
    GameObject& root = *made->root;
    // No case gives a usable position, layer or active flag, so the defaults hold for all of them,
    // whichever key was damaged.
    EXPECT_EQ(root.transform().localPosition(), Vec3(0.0f));
    EXPECT_EQ(root.layer(), 0);
    EXPECT_TRUE(root.activeSelf());
    // Many cases have no such component, so its fields are checked only where the template really
    // produced one.
    if (auto* trigger = root.GetComponent<Trigger>()) {
      EXPECT_EQ(trigger->count, 3);
      EXPECT_TRUE(trigger->enabled());
    }
    if (auto* camera = root.GetComponent<Camera>()) {
      // The default mask draws all 32 layers. A mask of 2^32 cut down to 32 bits would become 0
      // and draw nothing.
      EXPECT_EQ(camera->cullingMask, 0xFFFFFFFFu);
      EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    }
  }
}

// Unlike the damaged values above, excessive nesting refuses the whole template: the result is
// null and one line gives the limit. Without a limit, a reader that recurses once per level could
// run out of stack.
TEST(HostileTemplates, ChildrenNestedTwentyThousandDeepAreRefused) {
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += R"({"name": "n", "children": [)";
  deep += "{}";
  // Closes the array and the object of each level, so the text is well formed and depth is the
  // only reason to refuse it.
  for (int i = 0; i < 20000; ++i) deep += "]}";
  World world;
  test::LogCapture log;
  EXPECT_EQ(world.resources().ParseTemplate(deep, "Hostile/deep"), nullptr);
  EXPECT_EQ(log.Count("Hostile/deep: nested deeper than 256 levels"), 1);
}

TEST(HostileTemplates, AHugePositionNeverReachesThePhysics) {
  World world;
  test::LogCapture log;
  // Both coordinates and the collider's width overflow a float. As infinities they would spread
  // through the physics sums and turn into NaN.
  auto made = world.resources().ParseTemplate(
      R"({"name": "Crate", "position": [1e39, -1e39],
          "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [1e39, 1]}]})",
      "Hostile/crate");
  GameObject* crate = world.Instantiate(TemplateRef(made));
  ASSERT_NE(crate, nullptr);
  // Thirty ticks are half a second, time enough for a bad value to show up in the body's position.
  for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60.0f);
  const Vec3 p = crate->GetComponent<Rigidbody>()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // Only x is compared with the default 0; y merely has to be finite, as the body may move
  // vertically during the ticks.
  EXPECT_NEAR(p.x, 0.0f, 1e-3f);
  // Both coordinates are out of range, yet the position is reported once, not once per item.
  EXPECT_EQ(log.Count("Hostile/crate: position of 'Crate'"), 1);
  EXPECT_EQ(log.Count("field size of BoxCollider on 'Crate'"), 1);
}

// 2147483648 is 2^31, and -2147483648 has the same 32 bits in two's complement, so either spelling
// must select layer 31 alone. Reading the mask through a signed int would lose the positive one.
TEST(HostileTemplates, MasksReadEveryBitAsUnsigned) {
  World world;
  auto made = world.resources().ParseTemplate(
      R"({"name": "Cams", "children": [
          {"name": "top", "components": [{"type": "Camera", "cullingMask": 2147483648}]},
          {"name": "signed", "components": [{"type": "Camera", "cullingMask": -2147483648}]}]})",
      "Hostile/masks");
  for (const char* path : {"top", "signed"}) {
    SCOPED_TRACE(path);
    const auto* camera = made->root->transform().Find(path)->gameObject().GetComponent<Camera>();
    EXPECT_EQ(camera->cullingMask, 0x80000000u);
    EXPECT_TRUE(camera->DrawsLayer(31));
    EXPECT_FALSE(camera->DrawsLayer(0));
  }
}

}  // namespace
}  // namespace bf
