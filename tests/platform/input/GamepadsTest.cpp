// Hot-plugging through SDL's game controller API, with a virtual pad SDL
// plugs in and pulls out while the game runs.
#include "platform/input/Gamepads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace bf {
namespace {

// Connects a World, its input system and the pads, so that a change on the virtual pad travels
// through SDL's events into the state that Input reads.
class VirtualPad : public ::testing::Test {
 protected:
  void SetUp() override {
    InputQueue::Reset();
    world.AddSystem(std::make_unique<InputSystem>(world));
    pads = std::make_unique<Gamepads>();
    // Asked after Gamepads is built, as nothing else here starts SDL. A machine without controller
    // support skips the test and does not fail it.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no game controller support: " << SDL_GetError();
  }
  void TearDown() override {
    // The pads go first, so that anything they still queue while closing is cleared by the Reset
    // after them.
    pads.reset();
    InputQueue::Reset();
  }
  // What the window does every frame: SDL's events to the pads, then a frame.
  void Frame() {
    // The events are drained before the tick, so a change on the pad shows in the same frame.
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) pads->Handle(e);
    world.Tick(1.0f / 60.0f);
  }
  World world;
  std::unique_ptr<Gamepads> pads;
};

TEST_F(VirtualPad, APadPluggedInMidGameIsHeardAndPullingItOutLetsGoOfItsButtons) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(pads->connected(), 1);
  EXPECT_EQ(Input::padCount(), 1);
  // Attaching gives a device index, while this lookup wants an instance id. It finds opened
  // joysticks only, so a null here means the pads did not open the device.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr) << "the pad was opened";

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  Frame();
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  // SDL's vertical axis grows downwards, so its minimum is the stick pushed fully up.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  Frame();
  EXPECT_TRUE(Input::GetPadButton(PadButton::Trigger));
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::StickUp)) << "stick pushed up";
  // 15000 of 32767 is a little under half way down: enough to let go of up, too little to press
  // down.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 15000);
  Frame();
  EXPECT_FALSE(Input::GetPadButton(PadButton::StickUp));
  EXPECT_FALSE(Input::GetPadButton(PadButton::StickDown)) << "between press and release: neither way";

  // A and the trigger are still held at this point, so their release can come only from the pad's
  // removal.
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(pads->connected(), 0);
  EXPECT_EQ(Input::padCount(), 0);
  EXPECT_FALSE(Input::GetPadButton(PadButton::A));
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A)) << "a held force bar is let go with the pad";
  EXPECT_FALSE(Input::GetPadButton(PadButton::Trigger));
}

}  // namespace
}  // namespace bf
