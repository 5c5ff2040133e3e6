/*
 * Checks two ways of asking what lies under a finger: isMouseDownOnObjInCanvas looks for a named
 * element in one canvas, and isMouseDownOnObj casts a ray down through the physics world. Touches
 * enter through the shared InputQueue and take effect when the world ticks, so each one is queued
 * first and followed by a frame. The canvas tests use fixed pixel positions, while the world tests
 * derive theirs from world points through the camera.
 */
#include "services/TolvaneHitTests.h"

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace bf::Pravak::Tolvane {
namespace {

// At 1280x720 canvas units are pixels with the origin at the screen's centre (640, 360).
constexpr const char* kPanel = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
  "children": [
    { "name": "Back", "components": [ { "type": "RectTransform", "sizeDelta": [400, 400] }, { "type": "Picture" } ] },
    { "name": "Front", "components": [ { "type": "RectTransform", "sizeDelta": [100, 100] }, { "type": "Picture" } ] },
    { "name": "Aside", "components": [ { "type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [450, 0] },
                                       { "type": "Picture" } ] }
  ]
})";
const Vec2 kCentre(640, 360);
// x is 790: inside Back, which spans 440 to 840, but outside Front, which spans 590 to 690, and
// left of Aside, which begins at 1040.
const Vec2 kOnBackOnly(640 + 150, 360);
const Vec2 kOnAside(640 + 450, 360);

// The queue is reached through static calls and outlives a test's world, so it is reset both
// before and after each test; otherwise a finger left down would carry over into the next.
class TolvaneHitTests : public ::testing::Test {
 protected:
  void SetUp() override {
    InputQueue::Reset();
    world_.AddSystem(std::make_unique<InputSystem>(world_));
    GameObject* eye = world_.CreateGameObject("Main Camera");
    eye->transform().SetPosition(Vec3(0, 0, -10));
    camera_ = eye->AddComponent<Camera>();
    camera_->isMain = true;
    PhysicsWorld::Of(world_);
    Block("Crate", Vec3(2, 0, 0), Vec3(1, 1, 1));
    Block("Floor", Vec3(0, -3, 0), Vec3(20, 1, 1));
    world_.Tick(1.0f / 60.0f);
  }
  void TearDown() override { InputQueue::Reset(); }

  void Block(const char* name, Vec3 at, Vec3 size) {
    GameObject* block = world_.CreateGameObject(name);
    block->transform().SetPosition(at);
    block->AddComponent<BoxCollider>()->SetSize(size);
  }
  // Gives null when the template cannot be instantiated, so callers assert on the result before
  // using it.
  Canvas* AddPanel(const char* name) {
    GameObject* panel = world_.Instantiate(TemplateRef(world_.resources().ParseTemplate(kPanel, name)));
    return panel ? panel->GetComponent<Canvas>() : nullptr;
  }
  // A finger put down at a screen point, seen from the next frame on.
  void TouchAt(Vec2 screen) {
    InputQueue::FingerDown(1, screen);
    world_.Tick(1.0f / 60.0f);
  }
  // Turns a world point into the pixel to touch, dropping the depth. The tests can then name
  // places in world units without depending on the camera's field of view.
  Vec2 ScreenOf(Vec3 world) const { return Vec2(camera_->WorldToScreenPoint(world)); }

  World world_;
  Camera* camera_ = nullptr;
};

TEST_F(TolvaneHitTests, CanvasHitFindsAnyElementUnderTheTouchByName) {
  Canvas* panel = AddPanel("Panel");
  ASSERT_NE(panel, nullptr);
  UISystem& ui = UISystem::Of(world_);
  EXPECT_FALSE(isMouseDownOnObjInCanvas(ui, *panel, "Front")) << "no touch yet";

  TouchAt(kCentre);
  EXPECT_TRUE(isMouseDownOnObjInCanvas(ui, *panel, "Front"));
  EXPECT_TRUE(isMouseDownOnObjInCanvas(ui, *panel, "Back")) << "an element under another is still hit";
  EXPECT_FALSE(isMouseDownOnObjInCanvas(ui, *panel, "Aside"));
  EXPECT_FALSE(isMouseDownOnObjInCanvas(ui, *panel, "front")) << "names match exactly";
}

TEST_F(TolvaneHitTests, CanvasHitLooksOnlyThroughTheGivenCanvas) {
  Canvas* panel = AddPanel("Panel");
  Canvas* other = AddPanel("Other");
  ASSERT_TRUE(panel && other);
  // The second panel's Front now spans 740 to 840 and covers the touch at 790, while the first
  // panel's stays at 590 to 690. The same name and point must therefore give different answers for
  // the two canvases.
  other->transform().Find("Front")->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(150, 0));
  UISystem& ui = UISystem::Of(world_);
  TouchAt(kOnBackOnly);
  EXPECT_FALSE(isMouseDownOnObjInCanvas(ui, *panel, "Front"));
  EXPECT_TRUE(isMouseDownOnObjInCanvas(ui, *other, "Front"));
  // The finger stays down and no frame runs in between, so the changed answer comes from the
  // canvas's active state alone.
  other->gameObject().SetActive(false);
  EXPECT_FALSE(isMouseDownOnObjInCanvas(ui, *other, "Front")) << "a hidden canvas catches nothing";
}

TEST_F(TolvaneHitTests, WorldRayGoesDownFromTheTouch) {
  struct Case {
    Vec3 touch;
    const char* name;
    bool hit;
  };
  // The crate is centred at (2, 0) and the wide floor at y -3. A start at y -1.5 lies between
  // them, so the ray going down meets the floor and the crate above is missed; a start at y -6 has
  // nothing beneath it.
  for (const Case& c : {Case{{2, 0, 0}, "Crate", true},      // on the crate
                        Case{{2.2f, 3, 0}, "Crate", true},   // above it
                        Case{{2, -1.5f, 0}, "Crate", false},  // below it the ray finds the floor
                        Case{{2, -1.5f, 0}, "Floor", true},
                        Case{{5, 3, 0}, "Crate", false},     // beside it
                        Case{{0, -6, 0}, "Floor", false}}) { // under everything
    // Every round puts down finger 1 again, so the previous touch must be cleared first.
    InputQueue::Reset();
    TouchAt(ScreenOf(c.touch));
    EXPECT_EQ(isMouseDownOnObj(c.name), c.hit) << c.name << " from (" << c.touch.x << ", " << c.touch.y << ")";
  }
}

TEST_F(TolvaneHitTests, WorldRayNeedsATouchAndAMainCamera) {
  EXPECT_FALSE(isMouseDownOnObj("Crate"));
  TouchAt(ScreenOf(Vec3(2, 0, 0)));
  EXPECT_TRUE(isMouseDownOnObj("Crate"));
  // The touch and the crate are as in the passing check above; with the flag off there is no main
  // camera to turn the screen point into a world position.
  camera_->isMain = false;
  EXPECT_FALSE(isMouseDownOnObj("Crate"));
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
