#pragma once
// Gamepad buttons the game reads. Beyond the pad's own buttons, a trigger
// pulled past half way counts as `Trigger` (either one) and the left stick
// pushed well over counts as a direction, so the force bar and the menu focus
// treat them like buttons.
#include <cstdint>

namespace bf {

enum class PadButton : std::uint8_t {
  None,
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  Trigger,
  StickUp, StickDown, StickLeft, StickRight,
  Count
};

}  // namespace bf
