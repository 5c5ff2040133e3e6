#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/core/Resources.h"
#include "support/TempDir.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"

namespace bf {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A canvas with a corner button, a stretched panel and a centred title.
constexpr const char* kHud = R"({
  "name": "Hud",
  "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
  "children": [
    { "name": "Settings", "components": [ { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "pivot": [1, 1], "sizeDelta": [80, 60], "anchoredPosition": [-20, -10] } ] },
    { "name": "Backdrop", "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [-40, -40] } ],
      "children": [ { "name": "Corner", "components": [ { "type": "RectTransform", "anchorMin": [0, 0],
          "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [10, 10], "anchoredPosition": [5, 5] } ] } ] },
    { "name": "Title", "components": [ { "type": "RectTransform", "sizeDelta": [300, 50],
        "anchoredPosition": [0, 200] } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "RectTransform", "anchorMin": [0, 1],
        "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [10, -10] } ] }
  ]
})";

class CanvasLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing is drawn here, but the tests look at the laid-out rectangles.
    UISystem::Of(world).SetLayoutWithoutDrawing(true);
    hud = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kHud, "Hud")));
    ASSERT_NE(hud, nullptr);
    canvas = hud->GetComponent<Canvas>();
  }
  void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }
  Transform& Node(const char* path) { return *hud->transform().Find(path); }
  RectTransform& Rt(const char* path) { return *Node(path).gameObject().GetComponent<RectTransform>(); }
  // A corner of a node's rectangle (0..1 of its size) in window pixels.
  Vec2 Screen(const char* path, Vec2 corner) {
    const Rect r = Rt(path).rect();
    return canvas->LocalToScreen(Node(path), r.min + r.size * corner);
  }
  void Resize(float w, float h) {
    Screen::SetSize(static_cast<int>(w), static_cast<int>(h));
    world.Tick(0.016f);
  }

  World world;
  GameObject* hud = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(CanvasLayout, ScaleFollowsTheWindowKeepingTheDesignSize) {
  struct Case {
    Vec2 screen;
    float scale;
  };
  const Case cases[] = {{{1280, 720}, 1.0f},
                        {{2560, 1440}, 2.0f},
                        {{640, 360}, 0.5f},
                        // Square window: the geometric mean of 1000/1280 and 1000/720.
                        {{1000, 1000}, std::sqrt((1000.0f / 1280.0f) * (1000.0f / 720.0f))}};
  for (const Case& c : cases) {
    Resize(c.screen.x, c.screen.y);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    const Vec2 size = Rt("").size();
    EXPECT_NEAR(size.x * c.scale, c.screen.x, 0.01f);
    EXPECT_NEAR(size.y * c.scale, c.screen.y, 0.01f);
  }
  canvas->matchWidthOrHeight = 1.0f;
  Resize(1000, 1000);
  EXPECT_NEAR(canvas->scaleFactor(), 1000.0f / 720.0f, 1e-4f);
}

TEST_F(CanvasLayout, AnchoredNodesStayAtTheirEdgesForAnyWindow) {
  const Vec2 sizes[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2400, 1080}, {800, 1280}};
  for (const Vec2 screen : sizes) {
    Resize(screen.x, screen.y);
    const float s = canvas->scaleFactor();
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    // Top-right corner 20 units in from the right and 10 down from the top.
    const Vec2 settings = Screen("Settings", Vec2(1, 1));
    EXPECT_NEAR(settings.x, screen.x - 20 * s, 0.05f);
    EXPECT_NEAR(settings.y, screen.y - 10 * s, 0.05f);
    EXPECT_NEAR(Rt("Settings").size().x, 80.0f, 1e-4f);
    // The backdrop covers the window less a 20-unit margin all round.
    const Vec2 lo = Screen("Backdrop", Vec2(0, 0));
    const Vec2 hi = Screen("Backdrop", Vec2(1, 1));
    EXPECT_NEAR(lo.x, 20 * s, 0.05f);
    EXPECT_NEAR(lo.y, 20 * s, 0.05f);
    EXPECT_NEAR(hi.x, screen.x - 20 * s, 0.05f);
    EXPECT_NEAR(hi.y, screen.y - 20 * s, 0.05f);
    // A child anchored to the backdrop's corner rides along.
    const Vec2 corner = Screen("Backdrop/Corner", Vec2(0, 0));
    EXPECT_NEAR(corner.x, 25 * s, 0.05f);
    EXPECT_NEAR(corner.y, 25 * s, 0.05f);
    // The centred title keeps its offset from the centre.
    const Vec2 title = Screen("Title", Vec2(0.5f, 0.5f));
    EXPECT_NEAR(title.x, screen.x / 2, 0.05f);
    EXPECT_NEAR(title.y, screen.y / 2 + 200 * s, 0.05f);
  }
  // A node that was hidden meanwhile is in place when shown.
  Node("Hidden").gameObject().SetActive(true);
  const Vec2 hidden = Screen("Hidden", Vec2(0, 1));
  EXPECT_NEAR(hidden.x, 10 * canvas->scaleFactor(), 0.05f);
  EXPECT_NEAR(hidden.y, 1280 - 10 * canvas->scaleFactor(), 0.05f);
}

TEST_F(CanvasLayout, AMovedNodeKeepsItsOffsetFromItsAnchorOnResize) {
  // Game code and tweens move widgets through their transform.
  Transform& settings = Node("Settings");
  settings.SetLocalPosition(settings.localPosition() + Vec3(-100, -50, 0));
  ExpectNear(Rt("Settings").anchoredPosition(), Vec2(-120, -60));
  Resize(2400, 1080);
  ExpectNear(Rt("Settings").anchoredPosition(), Vec2(-120, -60));
  const Vec2 corner = Screen("Settings", Vec2(1, 1));
  EXPECT_NEAR(corner.x, 2400 - 120 * canvas->scaleFactor(), 0.05f);
}

TEST_F(CanvasLayout, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
  RectTransform& title = Rt("Title");
  title.SetAnchors(Vec2(0, 0));
  ExpectNear(title.anchoredPosition(), Vec2(0, 200));
  EXPECT_NEAR(Screen("Title", Vec2(0.5f, 0.5f)).x, 0.0f, 0.05f);
  title.SetPivot(Vec2(0, 0));
  ExpectNear(title.anchoredPosition(), Vec2(0, 200));
  EXPECT_NEAR(Screen("Title", Vec2(0, 0)).y, 200.0f, 0.05f);
}

TEST_F(CanvasLayout, ReparentingKeepsTheAnchoredOrTheWorldPositionAsAsked) {
  GameObject* copy = world.Instantiate(&Node("Backdrop/Corner").gameObject(), &Node("Settings"));
  world.Tick(0.016f);
  auto* rt = copy->GetComponent<RectTransform>();
  ExpectNear(rt->anchoredPosition(), Vec2(5, 5));
  // Settings is 80x60 with its pivot at its top-right corner.
  ExpectNear(Vec2(copy->transform().localPosition()), Vec2(-80 + 5, -60 + 5));

  const Vec3 world0 = copy->transform().position();
  copy->transform().SetParent(&Node("Title"), true);
  world.Tick(0.016f);
  ExpectNear(Vec2(copy->transform().position()), Vec2(world0));
  const Vec2 anchored = rt->anchoredPosition();
  copy->transform().SetParent(&Node("Backdrop"), false);
  world.Tick(0.016f);
  ExpectNear(rt->anchoredPosition(), anchored);
}

// A headless world draws nothing, so it lays nothing out per frame; a hit
// test still finds the widgets where the window puts them.
TEST(CanvasLayoutHeadless, LaysOutForHitTestsOnly) {
  World world;
  GameObject* hud = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kHud, "Hud")));
  ASSERT_NE(hud, nullptr);
  const Canvas& canvas = *hud->GetComponent<Canvas>();
  Screen::SetSize(2560, 1440);
  world.Tick(0.016f);
  EXPECT_NEAR(canvas.scaleFactor(), 1.0f, 1e-4f) << "no layout in a frame that draws nothing";
  UISystem::Of(world).RaycastAll(Vec2(0.0f));
  EXPECT_NEAR(canvas.scaleFactor(), 2.0f, 1e-4f);
  const Rect r = hud->transform().Find("Settings")->gameObject().GetComponent<RectTransform>()->rect();
  const Vec2 corner = canvas.LocalToScreen(*hud->transform().Find("Settings"), r.min + r.size);
  EXPECT_NEAR(corner.x, 2560 - 40, 0.05f);
  EXPECT_NEAR(corner.y, 1440 - 20, 0.05f);
  Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

// A template nested under a canvas is read while the canvas still has its
// default size; its nodes anchored to an edge must end on that edge anyway.
TEST(NestedCanvasTemplate, ANodeAnchoredToTheTopEdgeEndsOnIt) {
  test::TempDir assets;
  const auto write = [&](const char* name, const char* json) { std::ofstream(assets / name) << json; };
  write("Strip.json", R"({ "name": "Strip",
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
      "children": [ { "name": "Top", "components": [ { "type": "RectTransform", "anchorMin": [0.5, 1],
          "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 40], "anchoredPosition": [0, -10] } ] } ] })");
  write("Hud.json", R"({ "name": "Hud", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
      "children": [ { "template": "Strip" } ] })");
  World world(WorldOptions{1u, assets.path().string()});
  GameObject* hud = world.Instantiate(TemplateRef(world.resources().LoadTemplate("Hud")));
  ASSERT_NE(hud, nullptr);
  world.Tick(0.016f);
  const Canvas& canvas = *hud->GetComponent<Canvas>();
  Transform& top = *hud->transform().Find("Strip/Top");
  const Rect r = top.gameObject().GetComponent<RectTransform>()->rect();
  const Vec2 edge = canvas.LocalToScreen(top, r.min + r.size * Vec2(0.5f, 1.0f));
  EXPECT_NEAR(edge.y, static_cast<float>(Screen::height()) - 10 * canvas.scaleFactor(), 0.05f);
  EXPECT_NEAR(top.gameObject().GetComponent<RectTransform>()->anchoredPosition().y, -10.0f, 1e-3f);
}

}  // namespace
}  // namespace bf
