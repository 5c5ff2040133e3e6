/*
 * Checks picture fills and clipping as plain geometry, then pictures and labels inside a running
 * world. The geometry tests measure the returned fans by area and by the position of their points.
 * The widget tests write a small PNG to a temporary folder, build a canvas from JSON that names
 * it, tick once for the layout and then read sizes, label blocks or the collected draw commands.
 * No graphics back-end is needed, since the commands are inspected and not drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureFill.h"
#include "platform/ui/UISystem.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// Adds up the triangles that share point 0, each half the cross product of its two edges. The
// absolute value makes the winding irrelevant, but folded fans would add up instead of cancelling.
// A 10 x 10 square gives 50 + 50 = 100; fewer than three points give 0.
float FanArea(const std::vector<Vec2>& fan) {
  float area = 0.0f;
  // Writing the bound as i + 1 keeps an empty fan from wrapping the unsigned size around.
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0];
    const Vec2 b = fan[i + 1] - fan[0];
    area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
  }
  return area;
}

TEST(PictureFill, ShownAreaFollowsTheAmount) {
  const Rect square{Vec2(-50, -50), Vec2(100, 100)};
  const Rect bar{Vec2(0, 0), Vec2(300, 20)};
  struct Case {
    Rect rect;
    PictureFillMethod method;
    float amount;
    int origin;
  };
  // Radial fills of a square show a share of its area equal to the amount at
  // every eighth of a turn, from any origin.
  const Case cases[] = {
      {bar, PictureFillMethod::Horizontal, 0.3f, 0},  {bar, PictureFillMethod::Horizontal, 0.3f, 1},
      {bar, PictureFillMethod::Vertical, 0.6f, 0},    {bar, PictureFillMethod::None, 0.2f, 0},
      {square, PictureFillMethod::Radial360, 0.125f, 2}, {square, PictureFillMethod::Radial360, 0.25f, 0},
      {square, PictureFillMethod::Radial360, 0.5f, 1},   {square, PictureFillMethod::Radial360, 0.875f, 3},
      {square, PictureFillMethod::Radial360, 1.0f, 2},
  };
  for (const Case& c : cases) {
    // Without a fill method the amount is ignored: the bar at 0.2 still shows its full 300 x 20 =
    // 6000, while a horizontal fill of 0.3 shows 1800.
    const float expected = (c.method == PictureFillMethod::None ? 1.0f : c.amount) * c.rect.size.x * c.rect.size.y;
    EXPECT_NEAR(FanArea(FillFan(c.rect, c.method, c.amount, c.origin, true)), expected, expected * 1e-4f)
        << static_cast<int>(c.method) << " " << c.amount << " from " << c.origin;
  }
  // Zero and negative amounts give an empty fan, not one with points but no area.
  EXPECT_TRUE(FillFan(square, PictureFillMethod::Radial360, 0.0f, 2, true).empty());
  EXPECT_TRUE(FillFan(bar, PictureFillMethod::Horizontal, -1.0f, 0, true).empty());
}

TEST(PictureFill, BarsGrowFromTheirOriginAndPiesTurnTheAskedWay) {
  const Rect bar{Vec2(0, 0), Vec2(300, 20)};
  // A quarter of 300 is 75, so a bar growing from the right spans 225..300. The checks rely on the
  // point order: point 0 is on the left edge and point 2 on the right.
  auto fromRight = FillFan(bar, PictureFillMethod::Horizontal, 0.25f, 1, true);
  EXPECT_FLOAT_EQ(fromRight[0].x, 225.0f);
  EXPECT_FLOAT_EQ(fromRight[2].x, 300.0f);
  // A quarter from the top, clockwise, is the top-right quarter; counter-clockwise the top-left.
  const Rect square{Vec2(-50, -50), Vec2(100, 100)};
  // The square is centred on the origin, so the signs of x and y tell the quarter. The small
  // tolerance allows for rounding of points that lie on the axes.
  for (const Vec2 p : FillFan(square, PictureFillMethod::Radial360, 0.25f, 2, true)) {
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_GE(p.y, -1e-4f);
  }
  for (const Vec2 p : FillFan(square, PictureFillMethod::Radial360, 0.25f, 2, false)) {
    EXPECT_LE(p.x, 1e-4f);
    EXPECT_GE(p.y, -1e-4f);
  }
}

TEST(PictureFill, ClippingKeepsTheOverlap) {
  const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    Rect clip;
    float area;
  };
  const Case cases[] = {
      {{Vec2(-5, -5), Vec2(30, 30)}, 100.0f},  // all inside
      {{Vec2(5, -5), Vec2(30, 30)}, 50.0f},    // the right half
      {{Vec2(2, 2), Vec2(3, 4)}, 12.0f},       // a window inside
      {{Vec2(20, 0), Vec2(5, 5)}, 0.0f},       // apart
  };
  for (const Case& c : cases) {
    const auto clipped = ClipToRect(square, c.clip);
    EXPECT_NEAR(FanArea(clipped), c.area, 1e-3f);
    // Cut points lie on the clip's border, where rounding or a strict comparison in Contains would
    // make them fail. With the rectangles apart there may be no points, and the area check alone
    // decides.
    for (const Vec2 p : clipped) EXPECT_TRUE(c.clip.Contains(p)) << p.x << "," << p.y;
  }
  // A pie of the square cut by the lower half keeps what lies below the middle.
  const Rect box{Vec2(-50, -50), Vec2(100, 100)};
  // Half a turn clockwise from the top is the right half, x 0..50. The clip keeps y -50..0, which
  // leaves 50 x 50 = 2500.
  const auto halfPie = ClipToRect(FillFan(box, PictureFillMethod::Radial360, 0.5f, 2, true), Rect{Vec2(-50, -50), Vec2(100, 50)});
  EXPECT_NEAR(FanArea(halfPie), 2500.0f, 1e-2f);
}

class Widgets : public ::testing::Test {
 protected:
  // The order matters: the image must be on disk before the world that reads from that folder
  // builds the canvas, and the layout switch must be set before the tick that lays the widgets
  // out.
  void SetUp() override {
    PngImage img;
    img.width = 64;
    img.height = 32;
    // Four bytes per pixel, all at 255, make an opaque white image.
    img.rgba.assign(64 * 32 * 4, 255);
    std::filesystem::create_directories(dir / "UI");
    ASSERT_TRUE(WritePng(dir / "UI" / "coin.png", img));
    world = std::make_unique<World>(WorldOptions{1, dir.path().string()});
    // The draw lists are collected without a back-end; the layout puts the widgets on the UI layer.
    UISystem::Of(*world).SetLayoutWithoutDrawing(true);
    // The mask 32 is bit 5 alone, so the camera collects from that one layer, and widgets left on
    // another layer would be missing from the draw list.
    canvas = world->Instantiate(TemplateRef(world->resources().ParseTemplate(R"({
      "name": "Canvas", "components": [ { "type": "Canvas", "camera": "Camera" }, { "type": "RectTransform" } ],
      "children": [
        { "name": "Camera", "position": [0, 0, -10],
          "components": [ { "type": "Camera", "orthographic": true, "cullingMask": 32, "depth": 10 } ] },
        { "name": "Coin", "components": [ { "type": "RectTransform", "sizeDelta": [10, 10] },
                                          { "type": "Picture", "sprite": "UI/coin" } ] },
        { "name": "Bar", "components": [ { "type": "RectTransform", "sizeDelta": [200, 20] },
            { "type": "Picture", "color": "#00ff00", "fillMethod": "Horizontal", "fillAmount": 0.25 } ] },
        { "name": "Title", "components": [ { "type": "RectTransform", "sizeDelta": [400, 200] },
            { "type": "Label", "text": "Привет, world", "alignment": "UpperLeft", "fontSize": 40 } ] } ]
    })", "Canvas")));
    ASSERT_NE(canvas, nullptr);
    world->Tick(0.016f);
  }
  template <class T>
  T* Get(const char* path) {
    // The path must exist, since the result of Find is followed unchecked.
    return canvas->transform().Find(path)->gameObject().GetComponent<T>();
  }
  // Starts from a new list on every call, so counts taken before and after a change can be
  // compared.
  DrawList Collect() {
    RenderSystem render(*world);
    DrawList list;
    render.Collect(*Get<Camera>("Camera"), list);
    return list;
  }

  // Declared before the world so that it is destroyed after it: the folder outlives the world
  // reading from it.
  test::TempDir dir;
  std::unique_ptr<World> world;
  GameObject* canvas = nullptr;
};

TEST_F(Widgets, NativeSizeTakesTheSpritePixels) {
  auto* coin = Get<Picture>("Coin");
  EXPECT_EQ(coin->sprite().name, "coin");
  // The template gives the coin 10 x 10, so 64 x 32 can only have come from the image.
  coin->SetNativeSize();
  EXPECT_EQ(Get<RectTransform>("Coin")->size(), Vec2(64, 32));
  // Without a readable sprite the size stays.
  auto* bar = Get<Picture>("Bar");
  bar->SetSprite(Sprite::FromPath("UI/missing"));
  bar->SetNativeSize();
  EXPECT_EQ(Get<RectTransform>("Bar")->size(), Vec2(200, 20));
}

TEST_F(Widgets, WidgetsDrawOnTheUiCameraInTreeOrder) {
  EXPECT_FLOAT_EQ(Get<Camera>("Camera")->orthographicSize, 360.0f) << "the camera shows the canvas's height";
  const DrawList list = Collect();
  // Coin, bar and title give one command apiece; the canvas and the camera add none.
  ASSERT_EQ(list.size(), 3u);
  const auto& cmds = list.commands();
  EXPECT_EQ(cmds[0].kind, DrawKind::Quad);
  EXPECT_NE(cmds[0].texture, nullptr);
  // The bar shows its left quarter: a 50-wide box centred 75 left of the bar's centre.
  EXPECT_EQ(cmds[1].kind, DrawKind::Shape);
  // A quarter of 200 is 50. The bar's left edge is at -100, so the centre of the shown part is
  // -100 + 25 = -75.
  EXPECT_EQ(cmds[1].size, Vec2(50, 20));
  EXPECT_FLOAT_EQ(cmds[1].model[3].x, -75.0f);
  // A colour written with six digits gets full alpha.
  EXPECT_EQ(cmds[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(cmds[2].kind, DrawKind::Text);
  EXPECT_EQ(list.Text(cmds[2]), "Привет, world");
  EXPECT_EQ(cmds[2].align, TextAlign::Left);
  EXPECT_FLOAT_EQ(cmds[2].maxWidth, 400.0f);

  // Hidden objects and hidden renderers draw nothing.
  Get<Picture>("Bar")->gameObject().SetActive(false);
  Get<Label>("Title")->SetVisible(false);
  // The bar goes with its inactive object and the title with its own visibility switch, which
  // leaves the coin.
  EXPECT_EQ(Collect().size(), 1u);
}

// The rectangle is 400 x 200 around the origin, so its edges are at x ±200 and y ±100. A block's
// centre lies half the block's size in from the edge it is aligned to.
TEST_F(Widgets, LabelBlocksSitByTheirAlignment) {
  auto* label = Get<Label>("Title");
  const Vec2 block = label->BlockSize();
  ASSERT_GT(block.y, 0.0f);
  EXPECT_FLOAT_EQ(block.x, 400.0f) << "a wrapping label spans its width";
  EXPECT_NEAR(label->BlockCentre().y, 100.0f - block.y / 2, 1e-3f);
  label->alignment_ = TextAlignment::LowerRight;
  // With wrapping on, the block fills the width and its centre would stay at x 0. Switching it off
  // shrinks the block to its text, so right alignment shows in x.
  label->wrap_ = false;
  const Vec2 own = label->BlockSize();
  EXPECT_LT(own.x, 400.0f);
  EXPECT_NEAR(label->BlockCentre().x, 200.0f - own.x / 2, 1e-3f);
  EXPECT_NEAR(label->BlockCentre().y, -100.0f + own.y / 2, 1e-3f);

  // Wrapping breaks lines to the width; "\n" always breaks.
  label->wrap_ = true;
  label->SetText("Привет\nworld");
  EXPECT_EQ(label->Lines(), (std::vector<std::string>{"Привет", "world"}));
  // The text holds no spaces, so more than two lines at a width of 1 means that words themselves
  // are split when they don't fit.
  Get<RectTransform>("Title")->SetSizeDelta(Vec2(1, 200));
  EXPECT_GT(label->Lines().size(), 2u);
}

}  // namespace
}  // namespace bf
