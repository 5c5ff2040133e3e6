#pragma once
// A script of player input for unattended play (tests, demos): taps and
// keys at given frames, and screenshots of given frames. One step a line:
//
//   30 tap 640 420      # frame 30: press at (640, 420), release on frame 31
//   90 key Escape       # frame 90: key down, up on frame 91
//   95 key Space 40     # held for 40 frames: up on frame 135
//   100 pad A 30        # a gamepad's A, held for 30 frames (1 when not given)
//   120 shot menu.png   # after frame 120 is drawn
//
// Points are pixels of the 1280x720 game screen from its top-left corner, as
// in a screenshot. Keys: A..Z, 0..9, F1..F12, Escape, Return, Space, Tab,
// Backspace, Left, Right, Up, Down. Pad buttons: A, B, X, Y, Back, Start, LB,
// RB, LeftStick, RightStick, DPadUp, DPadDown, DPadLeft, DPadRight, Trigger,
// StickUp, StickDown, StickLeft, StickRight; they go through SDL's event
// queue as a real pad's would. '#' starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/input/PadButton.h"

namespace bf {

struct InputStep {
  enum class Kind { Tap, Key, Pad, Shot };
  int frame = 1;
  Kind kind = Kind::Tap;
  Vec2 point{0.0f};
  Key key = Key::None;
  PadButton pad = PadButton::None;
  int hold = 1;  // frames a key or pad button stays down
  std::string file;
};

struct InputScript {
  std::vector<InputStep> steps;
  int lastFrame() const;
  // Screenshots as (frame, file).
  std::vector<std::pair<int, std::string>> Shots() const;
  // Queues the taps and keys of `frame` (and the releases of the frame before).
  void QueueFrame(int frame) const;
};

// The script in `text`; `error` names the first bad line when there is one.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error);
std::optional<InputScript> ReadInputScript(const std::filesystem::path& file, std::string& error);

}  // namespace bf
