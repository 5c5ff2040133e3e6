// Gamepad buttons in the frame state: two pads share a button, pulling the
// last pad out lets go of what it held, and scripted pad events reach the
// frame without a window.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PadEvents.h"

namespace bf {
namespace {

// Gives each test an emptied queue and its own World. The queue outlives the World, so it is
// cleared again at the end to keep held buttons out of the next test.
class PadInput : public ::testing::Test {
 protected:
  PadInput() {
    InputQueue::Reset();
    world.AddSystem(std::make_unique<InputSystem>(world));
  }
  ~PadInput() override { InputQueue::Reset(); }
  void Frame() { world.Tick(1.0f / 60.0f); }
  World world;
};

// The button is held as long as at least one pad holds it: only the first press shows as down and
// only the last release as up.
TEST_F(PadInput, AButtonHeldByTwoPadsIsDownOnceAndUpWhenBothLetGo) {
  InputQueue::PadDown(PadButton::A);
  Frame();
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
  EXPECT_EQ(Input::FirstPadButtonDown(), PadButton::A);
  InputQueue::PadDown(PadButton::A);  // the second pad
  Frame();
  EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A)) << "already held";
  InputQueue::PadUp(PadButton::A);
  Frame();
  EXPECT_TRUE(Input::GetPadButton(PadButton::A)) << "the other pad still holds it";
  EXPECT_FALSE(Input::GetPadButtonUp(PadButton::A));
  InputQueue::PadUp(PadButton::A);
  Frame();
  EXPECT_FALSE(Input::GetPadButton(PadButton::A));
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A));
  // Nothing holds A any more, so this release must not show as a second button-up.
  InputQueue::PadUp(PadButton::A);  // a stray release
  Frame();
  EXPECT_FALSE(Input::GetPadButtonUp(PadButton::A));
}

TEST_F(PadInput, PullingTheLastPadOutReleasesWhatItHeld) {
  InputQueue::PadConnected(true);
  InputQueue::PadDown(PadButton::Trigger);
  Frame();
  EXPECT_EQ(Input::padCount(), 1);
  EXPECT_TRUE(Input::GetPadButton(PadButton::Trigger));
  // No PadUp is sent for the trigger, so taking the pad count to zero has to release it.
  InputQueue::PadConnected(false);
  Frame();
  EXPECT_EQ(Input::padCount(), 0);
  EXPECT_FALSE(Input::GetPadButton(PadButton::Trigger));
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::Trigger)) << "a held force bar must be let go, not stuck";
}

// J and K go down in the same frame with no NextFrame between them, so the earlier one is
// reported.
TEST_F(PadInput, TheFirstKeyAndButtonOfAFrameAreKept) {
  InputQueue::KeyDown(Key::J);
  InputQueue::KeyDown(Key::K);
  InputQueue::PadDown(PadButton::Start);
  Frame();
  EXPECT_EQ(Input::FirstKeyDown(), Key::J);
  EXPECT_EQ(Input::FirstPadButtonDown(), PadButton::Start);
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  // The keys are still held, but a first press is reported only in the frame it happens.
  EXPECT_EQ(Input::FirstKeyDown(), Key::None);
  EXPECT_EQ(Input::FirstPadButtonDown(), PadButton::None);
}

TEST_F(PadInput, WithoutAWindowScriptedPadEventsGoStraightToTheQueue) {
  PushPadEvent(PadButton::StickLeft, true);
  Frame();
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::StickLeft));
  // The second argument tells a press from a release; the release needs a frame of its own to be
  // seen.
  PushPadEvent(PadButton::StickLeft, false);
  Frame();
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::StickLeft));
}

TEST(InputNames, EveryKeyAndButtonReadsBackFromItsName) {
  // Running up to Count takes in keys added later, as long as the values run from zero without
  // gaps.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    const auto key = static_cast<Key>(k);
    // The lookup returns an optional, and an empty one equals no key, so a key whose name is not
    // found fails here.
    EXPECT_EQ(KeyNamed(KeyName(key)), key) << KeyName(key);
  }
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    const auto button = static_cast<PadButton>(b);
    EXPECT_EQ(PadButtonNamed(PadButtonName(button)), button) << PadButtonName(button);
  }
  // Each of these must be unknown to both lookups, and an unknown name gives no value at all, not
  // None.
  for (const char* unknown : {"", "space", "F13", "F0", "AA", "Hyper"}) {
    EXPECT_FALSE(KeyNamed(unknown).has_value()) << unknown;
    EXPECT_FALSE(PadButtonNamed(unknown).has_value()) << unknown;
  }
}

}  // namespace
}  // namespace bf
