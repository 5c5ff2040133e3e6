/*
 * Takes a panel with an alpha tween and a scale tween through showing, closing and showing again,
 * ticking a world at sixty frames a second. The fixture builds the panel inactive with both tweens
 * disabled, so nothing has played before the test activates it. Closing is expected to keep the
 * panel active while it fades and to hide it only at the end.
 */
#include <gtest/gtest.h>

#include "menus/AutoTweenEnable.h"
#include "platform/core/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Panel.h"

namespace bf {
namespace {

class AutoTween : public ::testing::Test {
 protected:
  AutoTween() {
    panel_ = world_.CreateGameObject("Panel");
    panel_->SetActive(false);
    group_ = panel_->AddComponent<Panel>();
    fade_ = panel_->AddComponent<TweenAlpha>();
    fade_->from = 0.0f;
    fade_->to = 1.0f;
    fade_->duration = 0.2f;
    fade_->SetEnabled(false);
    grow_ = panel_->AddComponent<TweenScale>();
    grow_->from = Vec3(0.5f);
    grow_->to = Vec3(1.0f);
    grow_->duration = 0.2f;
    grow_->SetEnabled(false);
    auto* self = panel_->AddComponent<AutoTweenEnable>();
    self->settings.twas = {fade_};
    self->settings.twss = {grow_};
    animator_ = self;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(1.0f / 60.0f);
  }

  World world_;
  GameObject* panel_ = nullptr;
  Panel* group_ = nullptr;
  TweenAlpha* fade_ = nullptr;
  TweenScale* grow_ = nullptr;
  AutoTweenEnable* animator_ = nullptr;
};

TEST_F(AutoTween, ShowingAnimatesInAndClosingAnimatesOutThenHides) {
  panel_->SetActive(true);
  Frames(1);
  EXPECT_LT(group_->alpha(), 1.0f);
  EXPECT_LT(panel_->transform().localScale().x, 1.0f);
  // Twenty frames are a third of a second, past the 0.2 s of both tweens, so the end values can be
  // compared exactly.
  Frames(20);
  EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(panel_->transform().localScale().x, 1.0f);
  EXPECT_TRUE(panel_->activeSelf()) << "fading in does not hide it";

  animator_->Close();
  // Five frames are about 0.083 s, less than half of the fade, so the panel has to be still up and
  // partly faded.
  Frames(5);
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_LT(group_->alpha(), 1.0f);
  Frames(20);
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_FLOAT_EQ(group_->alpha(), 0.0f);

  panel_->SetActive(true);  // shown again: it fades in from where the close left it
  Frames(20);
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
}

}  // namespace
}  // namespace bf
