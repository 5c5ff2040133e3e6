#include "app/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {

std::optional<Key> KeyNamed(const std::string& name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  }
  static const std::pair<const char*, Key> named[] = {
      {"Escape", Key::Escape}, {"Return", Key::Return}, {"Space", Key::Space},        {"Tab", Key::Tab},
      {"Backspace", Key::Backspace}, {"Left", Key::LeftArrow}, {"Right", Key::RightArrow}, {"Up", Key::UpArrow},
      {"Down", Key::DownArrow}};
  for (const auto& [text, key] : named) {
    if (name == text) return key;
  }
  return std::nullopt;
}

// A point of the design screen from its top-left, in the game screen's pixels from its bottom-left.
Vec2 ToScreen(Vec2 design) {
  const float scale = Screen::scale();
  return {design.x * scale, static_cast<float>(Screen::height()) - design.y * scale};
}

}  // namespace

int InputScript::lastFrame() const {
  int last = 0;
  for (const InputStep& step : steps) last = std::max(last, step.frame);
  return last;
}

std::vector<std::pair<int, std::string>> InputScript::Shots() const {
  std::vector<std::pair<int, std::string>> shots;
  for (const InputStep& step : steps) {
    if (step.kind == InputStep::Kind::Shot) shots.emplace_back(step.frame, step.file);
  }
  return shots;
}

void InputScript::QueueFrame(int frame) const {
  for (const InputStep& step : steps) {
    const bool pressNow = step.frame == frame;
    const bool releaseNow = step.frame + 1 == frame;
    if (step.kind == InputStep::Kind::Tap) {
      if (pressNow) InputQueue::PointerDown(ToScreen(step.point));
      if (releaseNow) InputQueue::PointerUp(ToScreen(step.point));
    } else if (step.kind == InputStep::Kind::Key) {
      if (pressNow) InputQueue::KeyDown(step.key);
      if (releaseNow) InputQueue::KeyUp(step.key);
    }
  }
}

std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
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
    if (w.size() == 4 && w[1] == "tap") {
      const auto x = ParseReal(w[2]), y = ParseReal(w[3]);
      if (!x || !y) return bad("a tap needs two numbers");
      step.kind = InputStep::Kind::Tap;
      step.point = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    } else if (w.size() == 3 && w[1] == "key") {
      const auto key = KeyNamed(w[2]);
      if (!key) return bad("no such key");
      step.kind = InputStep::Kind::Key;
      step.key = *key;
    } else if (w.size() == 3 && w[1] == "shot") {
      step.kind = InputStep::Kind::Shot;
      step.file = w[2];
    } else {
      return bad("expected 'tap X Y', 'key NAME' or 'shot FILE'");
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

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
