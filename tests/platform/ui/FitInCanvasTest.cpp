// A panel larger than the canvas (a large UI scale) is shrunk onto the
// screen, its dimmed layer still covering the whole canvas.
#include "platform/ui/FitInCanvas.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Screen.h"

namespace bf {
namespace {

// The factor is the smaller of the two axis ratios, capped at 1. In the second case the width
// gives 992 / 1200 = 0.827 and the height 544 / 604 = 0.901, so the width decides. An empty panel
// must give 1 as well, although its size of 0 can't serve as a divisor.
TEST(FitInCanvas, TheScaleIsTheTightestAxisAndNeverAbove1) {
  struct Case {
    Vec2 room, panel;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, {600, 560}, 1.0f},                       // fits
      {{1024, 576}, {1200, 604}, (1024.0f - 32.0f) / 1200},  // width is tighter
      {{1280, 400}, {600, 560}, (400.0f - 32.0f) / 560},     // height is tighter
      {{1280, 720}, {0, 0}, 1.0f},                           // nothing to fit
  };
  for (const Case& c : cases) {
    // The margin of 16 is kept on both sides of an axis, which is why the expected values take off
    // 32.
    EXPECT_FLOAT_EQ(FitInCanvas::ScaleFor(c.room, c.panel, 16.0f), c.scale) << c.room.x << "x" << c.room.y;
  }
}

TEST(FitInCanvas, AtALargeUiScaleTheLayerShrinksAndStillCoversTheCanvas) {
  Screen::SetSize(1280, 720);
  World world;
  UISystem& ui = UISystem::Of(world);
  // At 1.5 the canvas is 1280 / 1.5 = 853.3 units wide, too narrow for the 1200-wide window.
  ui.SetUserScale(1.5f);
  GameObject* root = world.CreateGameObject("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  GameObject* layer = world.CreateGameObject("Layer");
  layer->transform().SetParent(&root->transform(), false);
  auto* layerRect = layer->AddComponent<RectTransform>();
  // Anchors from 0 to 1 tie the layer's size to the canvas, so shrinking the layer alone would
  // uncover the borders. At a scale of 821.3 / 1200 = 0.684 it has to be about 1247 units wide to
  // cover 853.3.
  layerRect->SetAnchorMin({0, 0});
  layerRect->SetAnchorMax({1, 1});
  GameObject* window = world.CreateGameObject("Window");
  window->transform().SetParent(&layer->transform(), false);
  auto* windowRect = window->AddComponent<RectTransform>();
  windowRect->SetSizeDelta({1200, 604});
  auto* fit = layer->AddComponent<FitInCanvas>();
  fit->content = windowRect;
  ui.SetLayoutWithoutDrawing(true);
  // The checks read the state after two frames, so the fit need not be settled within the first.
  world.Tick(1.0f / 60.0f);
  world.Tick(1.0f / 60.0f);

  const Vec2 canvas = root->GetComponent<RectTransform>()->size();
  ASSERT_NEAR(canvas.x, 1280.0f / 1.5f, 0.5f);
  const float scale = layer->transform().localScale().x;
  EXPECT_NEAR(scale, (canvas.x - 32.0f) / 1200.0f, 1e-4f);
  EXPECT_NEAR(layerRect->size().x * scale, canvas.x, 0.5f) << "the layer covers the canvas's width";
  EXPECT_NEAR(layerRect->size().y * scale, canvas.y, 0.5f);

  // At scale 1 the window fits again (1200 is below 1280 - 32), so both the shrinking and the
  // layer's extra size have to be undone.
  ui.SetUserScale(1.0f);
  world.Tick(1.0f / 60.0f);
  world.Tick(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(layer->transform().localScale().x, 1.0f) << "back to as designed";
  EXPECT_NEAR(layerRect->size().x, 1280.0f, 0.5f);
}

}  // namespace
}  // namespace bf
