#pragma once
// A script of player input for unattended play (tests, demos): taps and
// keys at given frames, and screenshots of given frames. One step a line:
//
//   30 tap 640 420      # frame 30: press at (640, 420), release on frame 31
//   90 key Escape       # frame 90: key down, up on frame 91
//   120 shot menu.png   # after frame 120 is drawn
//
// Points are pixels of the 1280x720 game screen from its top-left corner, as
// in a screenshot. Keys: A..Z, 0..9, Escape, Return, Space, Tab, Backspace,
// Left, Right, Up, Down. '#' starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace bf {

struct InputStep {
  enum class Kind { Tap, Key, Shot };
  int frame = 1;
  Kind kind = Kind::Tap;
  Vec2 point{0.0f};
  Key key = Key::None;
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
