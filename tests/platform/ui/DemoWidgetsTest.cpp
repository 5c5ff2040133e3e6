#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISystem.h"

namespace bf {
namespace {

// The widget part of the demo scene, as shipped under assets/Demo.
TEST(DemoWidgets, ShippedTemplateSlidesInAndItsButtonPlaysTheTweens) {
  World world;
  GameObject* widgets = world.Instantiate(TemplateRef(world.resources().LoadTemplate("Demo/ui_widgets")));
  ASSERT_NE(widgets, nullptr);
  Transform& panel = *widgets->transform().Find("CoinPanel");
  auto* start = widgets->transform().Find("StartButton")->gameObject().GetComponent<Button>();
  ASSERT_TRUE(start);
  ASSERT_EQ(start->onClick_.bindings.size(), 4u);
  for (const EventBinding& b : start->onClick_.bindings) EXPECT_TRUE(b.target) << b.method;
  EXPECT_TRUE(widgets->transform().Find("Shelf")->gameObject().GetComponent<ScrollView>()->content_);

  for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60);
  // The panel ends at its anchored place in the top-left corner, fully shown.
  const auto* rt = panel.gameObject().GetComponent<RectTransform>();
  EXPECT_NEAR(rt->anchoredPosition().x, 20.0f, 1e-3f);
  EXPECT_NEAR(rt->anchoredPosition().y, -20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(panel.gameObject().GetComponent<Panel>()->alpha(), 1.0f);

  // Start sits 30 units in from the bottom-right corner; a tap there pulses it and fades the panel in again.
  UISystem& ui = UISystem::Of(world);
  const Vec2 onStart(1280 - 30 - 110, 30 + 45);
  ui.PointerDown(onStart);
  ui.PointerUp(onStart);
  world.Tick(1.0f / 60);
  EXPECT_LT(start->transform().localScale().x, 1.0f);
  EXPECT_LT(panel.gameObject().GetComponent<Panel>()->alpha(), 0.5f);
}

}  // namespace
}  // namespace bf
