/*
 * Drives tweens with hand-ticked frames and compares the value they write with the one worked out
 * from elapsed time. Component tweens write to their own object or to a component on it, while
 * delayed calls and value tweens start from static functions on Tween and are held by the world's
 * TweenRunner. The fixture's Mover and Run supply the plain position cases, and its finish counter
 * is shared by the movers of a test. Direction, delay, clock, style and finish calls each get
 * their own cases.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenScale.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"

namespace bf {
namespace {

// Counts the calls scene data binds to it.
class FinishCounter : public Component {
 public:
  int calls = 0;
  int lastArg = 0;
  void Count(int arg) {
    ++calls;
    lastArg = arg;
  }
};
// Runs during static initialisation, before any test, so that scene data can find the type and its
// method by name.
const bool kRegistered = ComponentRegistrar<FinishCounter>("TestFinishCounter")
                             .Method("Count", &FinishCounter::Count)
                             .Register();

class Tweens : public ::testing::Test {
 protected:
  // Ticks `seconds` in frames of `frame` seconds.
  void Run(float seconds, float frame = 0.05f) {
    // The small margin absorbs float error in the summed frame times. Without it, Run(0.5f) could
    // tick an eleventh frame of 0.05 s and push the value past what the tests expect.
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) world.Tick(frame);
  }
  // Moves x from 0 to 10, so with the default duration x is ten times the seconds played.
  TweenPosition& Mover(float duration = 1.0f) {
    GameObject* o = world.CreateGameObject("mover");
    auto* tween = o->AddComponent<TweenPosition>();
    tween->from = Vec3(0.0f);
    tween->to = Vec3(10.0f, 0.0f, 0.0f);
    tween->duration = duration;
    // Each mover adds to the same counter, so a test with two movers sees the sum of their
    // finishes.
    tween->onFinished.AddListener([this] { ++finished; });
    return *tween;
  }
  float X(const Tween& t) const { return t.transform().localPosition().x; }

  World world;
  int finished = 0;
};

TEST_F(Tweens, ForwardReachesTheEndSwitchesOffAndReportsOnce) {
  TweenPosition& tween = Mover();
  Run(0.5f);
  EXPECT_NEAR(X(tween), 5.0f, 0.01f);
  EXPECT_TRUE(tween.enabled());
  EXPECT_EQ(finished, 0);
  // Brings the total to 1.1 s, past the end, so the exact 10 below also shows that the value does
  // not overshoot.
  Run(0.6f);
  EXPECT_FLOAT_EQ(X(tween), 10.0f);
  EXPECT_FALSE(tween.enabled());
  Run(1.0f);
  EXPECT_EQ(finished, 1) << "a finished tween reports exactly once";
}

TEST_F(Tweens, ReverseRunsBackFromWhereItStands) {
  TweenPosition& tween = Mover();
  Run(1.1f);
  ASSERT_EQ(finished, 1);
  tween.PlayReverse();
  // Going back from 10 for a quarter of the duration leaves 7.5. A restart from either end would
  // give another value.
  Run(0.25f);
  EXPECT_NEAR(X(tween), 7.5f, 0.01f);
  EXPECT_FALSE(tween.forward());
  Run(1.0f);
  EXPECT_FLOAT_EQ(X(tween), 0.0f);
  EXPECT_EQ(finished, 2) << "one report per finished play";
  // Forward again from the start, midway turned back: it returns without reaching the end.
  tween.PlayForward();
  // Forward for 0.4 s reaches 4, then 0.2 s back leaves 2.
  Run(0.4f);
  tween.PlayReverse();
  Run(0.2f);
  EXPECT_NEAR(X(tween), 2.0f, 0.01f);
}

TEST_F(Tweens, ResetShowsTheStartOfItsDirectionAndArmsTheDelayAgain) {
  TweenPosition& tween = Mover();
  tween.delay = 0.3f;
  Run(0.8f);  // 0.3 s delay, then half way
  EXPECT_NEAR(X(tween), 5.0f, 0.01f);
  tween.ResetToBeginning();
  EXPECT_FLOAT_EQ(X(tween), 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(X(tween), 0.0f) << "the delay runs again after a reset";
  // 0.25 s and 0.15 s make 0.4 s since the reset. The delay takes 0.3 s of it, and the 0.1 s left
  // moves x to 1.
  Run(0.15f);
  EXPECT_NEAR(X(tween), 1.0f, 0.01f);

  // Backwards, the beginning is the end value.
  tween.PlayReverse();
  tween.ResetToBeginning();
  EXPECT_FLOAT_EQ(X(tween), 10.0f);
}

TEST_F(Tweens, DelayHoldsTheValueThenCarriesTheRestOfTheFrame) {
  GameObject* o = world.CreateGameObject("held");
  o->transform().SetLocalPosition(Vec3(-3.0f, 0.0f, 0.0f));
  auto* tween = o->AddComponent<TweenPosition>();
  // The start value is left at its default, which differs from the object's -3. An early write
  // during the delay would therefore show up as a jump.
  tween->to = Vec3(10.0f, 0.0f, 0.0f);
  tween->duration = 1.0f;
  tween->delay = 0.5f;
  Run(0.4f, 0.1f);
  EXPECT_FLOAT_EQ(X(*tween), -3.0f) << "nothing is shown while the delay runs";
  world.Tick(0.3f);  // 0.1 s of delay left, 0.2 s of motion
  EXPECT_NEAR(X(*tween), 2.0f, 0.01f);
}

TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsPaused) {
  TweenPosition& scaled = Mover();
  TweenPosition& unscaled = Mover();
  unscaled.ignoreTimeScale = true;
  world.time().timeScale = 0.0f;
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(scaled), 0.0f);
  EXPECT_NEAR(X(unscaled), 5.0f, 0.01f);
  world.time().timeScale = 0.2f;
  // One second at a scale of 0.2 is 0.2 s of game time, so the scaled mover gets to 2. The
  // unscaled one has had 1.5 s and is done, which accounts for the single finish.
  Run(1.0f);
  EXPECT_NEAR(X(scaled), 2.0f, 0.01f) << "slow motion stretches game-time tweens";
  EXPECT_FLOAT_EQ(X(unscaled), 10.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
  TweenPosition& tween = Mover(0.0f);
  world.Tick(0.016f);
  EXPECT_FLOAT_EQ(X(tween), 10.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, AFinishCallMayPlayTheTweenAgain) {
  TweenPosition& tween = Mover();
  int bounces = 0;
  // Added after Mover's own listener. It restarts the tween from inside the finish call, so the
  // switch-off at the end must not undo that restart. The second finish leaves it stopped at 0.
  tween.onFinished.AddListener([&] {
    if (++bounces == 1) tween.PlayReverse();
  });
  Run(2.2f);
  EXPECT_EQ(bounces, 2);
  EXPECT_FLOAT_EQ(X(tween), 0.0f);
}

TEST_F(Tweens, LoopAndPingPongKeepRunning) {
  TweenPosition& loop = Mover();
  loop.style = TweenStyle::Loop;
  TweenPosition& bounce = Mover();
  bounce.style = TweenStyle::PingPong;
  // A quarter of the second round: the loop has started over and stands at 2.5, while the
  // ping-pong is on its way back from 10 and stands at 7.5.
  Run(1.25f);
  EXPECT_NEAR(X(loop), 2.5f, 0.01f);
  EXPECT_NEAR(X(bounce), 7.5f, 0.01f);
  EXPECT_FALSE(bounce.forward());
  EXPECT_TRUE(loop.enabled() && bounce.enabled());
  EXPECT_EQ(finished, 0);
}

// Every kind of tween halfway, on the thing it drives.
TEST_F(Tweens, EachKindDrivesItsValue) {
  GameObject* o = world.CreateGameObject("widget");
  auto* picture = o->AddComponent<Picture>();
  auto* scale = o->AddComponent<TweenScale>();
  scale->from = Vec3(0.0f);
  scale->to = Vec3(2.0f);
  auto* rotation = o->AddComponent<TweenRotation>();
  rotation->to = Vec3(0.0f, 0.0f, 90.0f);
  auto* color = o->AddComponent<TweenColor>();
  color->from = Color(1, 0, 0, 1);
  color->to = Color(0, 0, 1, 0.5f);
  // No duration is set on these tweens; half way after 0.5 s means the default is one second.
  Run(0.5f);
  EXPECT_NEAR(o->transform().localScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45.0f, 0.1f);
  EXPECT_NEAR(picture->color().r, 0.5f, 0.01f);
  EXPECT_NEAR(picture->color().b, 0.5f, 0.01f);
  EXPECT_NEAR(picture->color().a, 0.75f, 0.01f);

  // Alpha: the widget alone, or the whole group when a Panel is there.
  auto* alpha = o->AddComponent<TweenAlpha>();
  alpha->from = 1.0f;
  alpha->to = 0.0f;
  // The colour tween writes the picture's alpha as well (0.75 above), so it is switched off before
  // the alpha tween takes over that value.
  color->SetEnabled(false);
  // Sample applies a given point directly, with no frame ticked: a quarter of the way from 1 to 0
  // is 0.75.
  alpha->Sample(0.25f);
  EXPECT_FLOAT_EQ(picture->alpha(), 0.75f);
  GameObject* child = world.CreateGameObject("child", &o->transform());
  auto* childPicture = child->AddComponent<Picture>();
  auto* panel = o->AddComponent<Panel>();
  // The Panel now takes the alpha, and the picture keeps the 0.75 from the sample before. Drawn
  // alpha multiplies the two, so the picture shows 0.375 and the untouched child 0.5.
  alpha->Sample(0.5f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(childPicture->DrawnAlpha(), 0.5f * 1.0f);
  EXPECT_FLOAT_EQ(picture->DrawnAlpha(), 0.75f * 0.5f);
}

TEST_F(Tweens, SceneDataConfiguresATweenAndItsFinishCall) {
  auto tpl = world.resources().ParseTemplate(R"({
    "name": "Panel",
    "components": [ { "type": "TestFinishCounter" } ],
    "children": [ { "name": "Banner", "components": [
      { "type": "TweenScale", "enabled": false, "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.5,
        "delay": 0.1, "ignoreTimeScale": true, "easing": "EaseOut",
        "onFinished": [ { "target": "", "type": "TestFinishCounter", "method": "Count", "arg": 7 } ] } ] } ]
  })", "Panel");
  GameObject* panel = world.Instantiate(TemplateRef(tpl));
  auto* counter = panel->GetComponent<FinishCounter>();
  auto* tween = panel->transform().Find("Banner")->gameObject().GetComponent<TweenScale>();
  ASSERT_TRUE(counter && tween);
  Run(1.0f);
  EXPECT_EQ(counter->calls, 0) << "a tween switched off in scene data waits to be played";
  // With game time stopped, the tween can only move if ignoreTimeScale was read from the data.
  world.time().timeScale = 0.0f;
  tween->ResetToBeginning();
  tween->PlayForward();
  // The delay uses 0.1 s, which leaves 0.25 s, half of the 0.5 s duration.
  Run(0.35f);
  EXPECT_GT(tween->transform().localScale().x, 0.5f) << "eased out: past halfway at half time";
  Run(1.0f);
  EXPECT_FLOAT_EQ(tween->transform().localScale().x, 1.0f);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(counter->lastArg, 7);

  // A copy of the panel calls its own counter.
  GameObject* copy = world.Instantiate(panel);
  auto* copyTween = copy->transform().Find("Banner")->gameObject().GetComponent<TweenScale>();
  copyTween->ResetToBeginning();
  copyTween->PlayForward();
  Run(1.0f);
  EXPECT_EQ(copy->GetComponent<FinishCounter>()->calls, 1);
  EXPECT_EQ(counter->calls, 1);
}

TEST(Easing, StartsAndEndsInPlace) {
  for (TweenEasing e : {TweenEasing::Linear, TweenEasing::EaseIn, TweenEasing::EaseOut, TweenEasing::EaseInOut}) {
    EXPECT_NEAR(Ease(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Ease(e, 1.0f), 1.0f, 1e-6f);
  }
  EXPECT_LT(Ease(TweenEasing::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(Ease(TweenEasing::EaseOut, 0.5f), 0.5f);
  EXPECT_NEAR(Ease(TweenEasing::EaseInOut, 0.5f), 0.5f, 1e-6f);
}

TEST_F(Tweens, DelayedCallsFollowTheirClock) {
  int real = 0;
  int game = 0;
  int killed = 0;
  // Without the last argument a delayed call runs on real time; passing false puts it on the game
  // clock, which stops at a time scale of 0.
  Tween::DelayedCall(0.3f, [&] { ++real; });
  Tween::DelayedCall(0.3f, [&] { ++game; }, false);
  TweenHandle handle = Tween::DelayedCall(0.3f, [&] { ++killed; });
  world.time().timeScale = 0.0f;
  Run(0.25f);
  EXPECT_EQ(real, 0);
  EXPECT_TRUE(handle.IsActive());
  // Killed at 0.25 s, before its 0.3 s are up. The next Run passes that mark, so a call still
  // waiting would fire there.
  handle.Kill();
  Run(0.1f);
  EXPECT_EQ(real, 1) << "real-time calls ignore the pause";
  EXPECT_EQ(game, 0);
  EXPECT_EQ(killed, 0);
  EXPECT_FALSE(handle.IsActive());
  world.time().timeScale = 1.0f;
  Run(0.5f);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
  // Calls that have fired and calls that were killed both leave the runner.
  EXPECT_EQ(TweenRunner::Of(world).Count(), 0u);
}

TEST_F(Tweens, ValueTweenUpdatesEveryFrameAndEndsOnItsTarget) {
  std::vector<float> seen;
  int completed = 0;
  Tween::Value(100.0f, 200.0f, 0.5f, [&](float v) { seen.push_back(v); }).OnComplete([&] { ++completed; });
  Run(1.0f, 0.1f);
  // Five frames of 0.1 s fill the duration. The first update comes after a frame, at 120 rather
  // than 100, and the other frames of the Run add nothing.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0], 120.0f, 0.01f);
  EXPECT_NEAR(seen[2], 160.0f, 0.01f);
  EXPECT_FLOAT_EQ(seen.back(), 200.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, AThrowingCallIsContained) {
  int after = 0;
  // Started before the counting call and due at the same time, so an exception that escaped would
  // keep the second one from running.
  Tween::DelayedCall(0.1f, [] { throw std::runtime_error("broken"); });
  Tween::DelayedCall(0.1f, [&] { ++after; });
  Run(0.2f);
  EXPECT_EQ(after, 1);
}

TEST_F(Tweens, ColourAndAlphaTweensTintAShapeInTheWorld) {
  GameObject* o = world.CreateGameObject("shape");
  auto* shape = o->AddComponent<ShapeRenderer>();
  auto* color = o->AddComponent<TweenColor>();
  color->from = Color(1, 0, 0, 1);
  color->to = Color(0, 0, 1, 1);
  color->duration = 1.0f;
  Run(0.5f);
  // The tolerance is a little more than one 0.05 s frame of this one-second tween.
  EXPECT_NEAR(shape->color.r, 0.5f, 0.06f);
  EXPECT_NEAR(shape->color.b, 0.5f, 0.06f);
  color->SetEnabled(false);
  auto* alpha = o->AddComponent<TweenAlpha>();
  alpha->from = 1.0f;
  alpha->to = 0.2f;
  alpha->duration = 0.5f;
  Run(1.0f);
  EXPECT_FLOAT_EQ(shape->color.a, 0.2f);
  EXPECT_NEAR(shape->color.b, 0.5f, 0.06f) << "the alpha tween leaves the colour";
}

}  // namespace
}  // namespace bf
