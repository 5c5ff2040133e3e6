#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UI.h"
#include "platform/ui/UISystem.h"

namespace bf {
namespace {

// A 600 x 200 horizontal view at the canvas centre over a row of ten
// 100 x 100 buttons, 120 apart (first cell centre at the content's origin).
constexpr const char* kShop = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
  "children": [ { "name": "View", "components": [
      { "type": "RectTransform", "sizeDelta": [600, 200] },
      { "type": "ScrollView", "content": "View/Row", "horizontal": true, "vertical": false } ],
    "children": [ { "name": "Row", "components": [
        { "type": "RectTransform", "sizeDelta": [0, 0] },
        { "type": "Grid", "cellWidth": 120, "cellHeight": 100 },
        { "type": "CenterOnChild", "springStrength": 20 } ] } ] } ]
})";

constexpr const char* kItem = R"({ "name": "Item", "components": [
  { "type": "RectTransform", "sizeDelta": [100, 100] }, { "type": "Picture" }, { "type": "Button" } ] })";

class Scrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    InputQueue::Reset();
    world.AddSystem(std::make_unique<InputSystem>(world));
    // The draw lists are collected without a back-end; the layout puts the items on the UI layer.
    UISystem::Of(world).SetLayoutWithoutDrawing(true);
    GameObject* canvas = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kShop, "Shop")));
    view = canvas->transform().Find("View")->gameObject().GetComponent<ScrollView>();
    row = &canvas->transform().Find("View/Row")->gameObject();
    auto item = world.resources().ParseTemplate(kItem, "Item");
    for (int i = 0; i < 10; ++i) {
      Button* b = world.Instantiate(TemplateRef(item), &row->transform())->GetComponent<Button>();
      b->onClick_.AddListener([this, i] { clicked.push_back(i); });
    }
    row->GetComponent<Grid>()->Reposition();
    world.Tick(0.016f);
  }
  void TearDown() override { InputQueue::Reset(); }
  float ContentX() const { return row->transform().localPosition().x; }
  // Where item i's centre is in the view (view centre = 0).
  float ItemX(int i) const { return ContentX() + 120.0f * static_cast<float>(i); }

  World world;
  ScrollView* view = nullptr;
  GameObject* row = nullptr;
  std::vector<int> clicked;
};

TEST_F(Scrolling, ResetPutsTheFirstItemAtTheStartEdge) {
  row->transform().SetLocalPosition(Vec3(-400, 30, 0));
  view->ResetPosition();
  // Item 0's left edge (-50) at the view's left edge (-300); the other axis is left alone.
  EXPECT_NEAR(ContentX() - 50.0f, -300.0f, 1e-3f);
  EXPECT_NEAR(row->transform().localPosition().y, 30.0f, 1e-3f);
  const Rect bounds = view->ContentBounds();
  EXPECT_NEAR(bounds.size.x, 9 * 120.0f + 100.0f, 1e-3f);
}

TEST_F(Scrolling, CentringStopsAtTheBounds) {
  view->ResetPosition();
  view->CenterOn(row->transform().GetChild(5)->transform());
  EXPECT_NEAR(ItemX(5), 0.0f, 1e-3f);
  view->CenterOn(row->transform().GetChild(9)->transform());
  // The last item cannot come to the centre: the row's right edge stops at the view's.
  EXPECT_NEAR(ItemX(9) + 50.0f, 300.0f, 1e-3f);
  view->CenterOn(row->transform().GetChild(0)->transform());
  EXPECT_NEAR(ItemX(0) - 50.0f, -300.0f, 1e-3f);
}

TEST_F(Scrolling, DraggingMovesTheContentWithinItsBoundsAndClicksNothing) {
  view->ResetPosition();
  const float start = ContentX();
  // Screen 1280x720 at scale 1: the view spans x 340..940.
  InputQueue::PointerDown(Vec2(700, 360));
  world.Tick(0.016f);
  InputQueue::PointerMove(Vec2(500, 360));
  world.Tick(0.016f);
  EXPECT_NEAR(ContentX(), start - 200.0f, 1e-3f);
  InputQueue::PointerMove(Vec2(-2000, 360));
  world.Tick(0.016f);
  EXPECT_NEAR(ItemX(9) + 50.0f, 300.0f, 1e-3f) << "dragged past the end, the row stops at its bounds";
  InputQueue::PointerUp(Vec2(-2000, 360));
  world.Tick(0.016f);
  EXPECT_TRUE(clicked.empty()) << "a drag is no click";
  EXPECT_FALSE(view->dragging());

  // A short wobble stays a tap.
  row->GetComponent<CenterOnChild>()->SetEnabled(false);
  view->ResetPosition();
  InputQueue::PointerDown(Vec2(400, 360));
  world.Tick(0.016f);
  InputQueue::PointerMove(Vec2(403, 361));
  world.Tick(0.016f);
  InputQueue::PointerUp(Vec2(403, 361));
  world.Tick(0.016f);
  EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(Scrolling, CentringSpringsInRealTimeAndOutlivesItsComponent) {
  view->ResetPosition();
  auto* centre = row->GetComponent<CenterOnChild>();
  world.time().timeScale = 0.0f;
  centre->CenterOn(row->transform().GetChild(4)->transform());
  world.Tick(0.05f);
  EXPECT_GT(ItemX(4), 1.0f) << "a spring takes a few frames";
  // Switched off right away, as the map screen does, the spring still ends on the item.
  centre->SetEnabled(false);
  for (int i = 0; i < 60; ++i) world.Tick(0.05f);
  EXPECT_NEAR(ItemX(4), 0.0f, 1e-3f);
  EXPECT_FALSE(view->springing());
}

TEST_F(Scrolling, AfterADragTheNearestItemIsCentred) {
  view->ResetPosition();
  view->BeginDrag();
  view->Drag(Vec2(-120, 0));  // item 3 ends 10 units left of the centre
  view->EndDrag();
  for (int i = 0; i < 60; ++i) world.Tick(0.05f);
  EXPECT_EQ(row->GetComponent<CenterOnChild>()->centeredObject(), row->transform().GetChild(3));
  EXPECT_NEAR(ItemX(3), 0.0f, 1e-3f);
}

TEST_F(Scrolling, ItemsScrolledOutOfTheViewAreNotHit) {
  view->ResetPosition();
  // Item 6's centre is at 6 * 120 - 250 = 470 in the view, outside it (it ends at 300).
  EXPECT_FALSE(UI::PointerOverControl(Vec2(640 + 470, 360)));
  EXPECT_TRUE(UI::PointerOverControl(Vec2(640 + 230, 360)));  // item 4, inside
}

TEST_F(Scrolling, ItemsDrawCutToTheView) {
  GameObject* cam = world.CreateGameObject("UICamera");
  cam->transform().SetPosition(Vec3(0, 0, -10));
  auto* camera = cam->AddComponent<Camera>();
  camera->cullingMask = 1 << 5;
  row->GetComponent<CenterOnChild>()->SetEnabled(false);
  view->ResetPosition();
  view->BeginDrag();
  view->Drag(Vec2(-20, 0));  // item 0 spans -320..-220 in the view, item 5 280..380
  view->EndDrag();
  world.Tick(0.016f);
  RenderSystem render(world);
  DrawList list;
  render.Collect(*camera, list);
  std::vector<float> widths;
  for (const DrawCommand& c : list.commands()) widths.push_back(c.size.x);
  EXPECT_EQ(widths, (std::vector<float>{80, 100, 100, 100, 100, 20}));
}

}  // namespace
}  // namespace bf
