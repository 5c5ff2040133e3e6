/*
 * Reads a text script into timed steps and plays them into the input queue. ParseInputScript turns
 * each line into one step or stops with an error naming the line; QueueFrame is then called with a
 * frame number and queues the presses and releases due on it. Shots are not queued: Shots() hands
 * them out for the caller to take.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/PadEvents.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {

// A point of the design screen from its top-left, in the game screen's pixels from its bottom-left.
Vec2 ToScreen(Vec2 design) {
  // Scales both axes and flips y: with scale 2 and a screen 1440 pixels high, the design point
  // (100, 50) becomes (200, 1340).
  const float scale = Screen::scale();
  return {design.x * scale, static_cast<float>(Screen::height()) - design.y * scale};
}

}  // namespace

int InputScript::lastFrame() const {
  int last = 0;
  for (const InputStep& step : steps) {
    // A long hold counts to its last frame down; the release comes in the frames after a script.
    const bool held = step.kind == InputStep::Kind::Key || step.kind == InputStep::Kind::Pad;
    // A key at frame 10 held for 5 frames is down on frames 10 to 14, so it counts to 14; its
    // release is queued on 15. An empty script gives 0.
    last = std::max(last, held ? step.frame + step.hold - 1 : step.frame);
  }
  return last;
}

// The pairs keep the order of the script's lines, which need not be the order of their frames.
std::vector<std::pair<int, std::string>> InputScript::Shots() const {
  std::vector<std::pair<int, std::string>> shots;
  for (const InputStep& step : steps) {
    if (step.kind == InputStep::Kind::Shot) shots.emplace_back(step.frame, step.file);
  }
  return shots;
}

// Scans all steps on each call and keeps no state, so steps may stand in any order and overlap. A
// frame number that is skipped loses its presses and releases, and one passed twice queues them
// twice.
void InputScript::QueueFrame(int frame) const {
  for (const InputStep& step : steps) {
    const bool pressNow = step.frame == frame;
    const bool releaseNow = step.frame + step.hold == frame;
    if (step.kind == InputStep::Kind::Tap) {
      if (pressNow) InputQueue::PointerDown(ToScreen(step.point));
      if (releaseNow) InputQueue::PointerUp(ToScreen(step.point));
    } else if (step.kind == InputStep::Kind::Key) {
      if (pressNow) InputQueue::KeyDown(step.key);
      if (releaseNow) InputQueue::KeyUp(step.key);
    } else if (step.kind == InputStep::Kind::Pad) {
      if (pressNow) PushPadEvent(step.pad, true);
      if (releaseNow) PushPadEvent(step.pad, false);
    }
  }
}

std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The rest of the line goes before it is split into words, so a shot's file name cannot hold a
    // '#'. A line left with no words is skipped but still counted, which keeps the numbers in
    // errors true.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto bad = [&](const char* why) {
      error = fmt::format("line {}: {}: '{}'", number, why, line);
      return std::nullopt;
    };
    InputStep step;
    const auto frame = ParseInteger(w[0], 1, 100000000);
    if (!frame) return bad("a step starts with its frame number");
    step.frame = static_cast<int>(*frame);
    // The word count is part of the match: "5 tap 100" has three words, fits no form and ends at
    // the general error below.
    if (w.size() == 4 && w[1] == "tap") {
      const auto x = ParseReal(w[2]), y = ParseReal(w[3]);
      if (!x || !y) return bad("a tap needs two numbers");
      step.kind = InputStep::Kind::Tap;
      step.point = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    } else if ((w.size() == 3 || w.size() == 4) && (w[1] == "key" || w[1] == "pad")) {
      // Without a fourth word the step keeps the default hold of InputStep.
      if (w.size() == 4) {
        const auto hold = ParseInteger(w[3], 1, 100000000);
        if (!hold) return bad("a hold is a whole number of frames from 1");
        step.hold = static_cast<int>(*hold);
      }
      if (w[1] == "key") {
        const auto key = KeyNamed(w[2]);
        // A name that stands for Key::None is refused as well, since pressing it would do nothing.
        if (!key || *key == Key::None) return bad("no such key");
        step.kind = InputStep::Kind::Key;
        step.key = *key;
      } else {
        const auto pad = PadButtonNamed(w[2]);
        if (!pad || *pad == PadButton::None) return bad("no such pad button");
        step.kind = InputStep::Kind::Pad;
        step.pad = *pad;
      }
    } else if (w.size() == 3 && w[1] == "shot") {
      step.kind = InputStep::Kind::Shot;
      step.file = w[2];
    } else {
      return bad("expected 'tap X Y', 'key NAME [FRAMES]', 'pad BUTTON [FRAMES]' or 'shot FILE'");
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

// An unreadable file and a bad line both come back as none, told apart only by the error text.
std::optional<InputScript> ReadInputScript(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("cannot read {}", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), error);
}

}  // namespace bf
