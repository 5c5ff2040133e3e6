/*
 * Turns keys and pad buttons into text and back without keeping state. Letters, digits and F1 to
 * F12 are computed from their distance to the first of their run, so those runs must stay
 * contiguous and ascending in Key; the remaining keys share one table searched in both directions.
 * Pad buttons use the enum value as an index into an array of names.
 */
#include "platform/input/InputNames.h"

#include <array>

#include <fmt/format.h>

namespace bf {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 10> kNamedKeys{{
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Return, "Return"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::LeftArrow, "Left"},
    {Key::RightArrow, "Right"},
    {Key::UpArrow, "Up"},
    {Key::DownArrow, "Down"},
    {Key::None, "None"},
}};

// Must follow the order of PadButton: A has value 1, so entry 1 is "A". An extra name does not
// compile, but a missing one would leave an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadNames{
    "None",     "A",         "B",          "X",         "Y",          "Back",    "Start",
    "LB",       "RB",        "LeftStick",  "RightStick", "DPadUp",    "DPadDown", "DPadLeft",
    "DPadRight", "Trigger",  "StickUp",    "StickDown", "StickLeft",  "StickRight"};

int Offset(Key key, Key first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

std::string KeyName(Key key) {
  if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + Offset(key, Key::A)));
  if (key >= Key::Alpha0 && key <= Key::Alpha9) return std::string(1, static_cast<char>('0' + Offset(key, Key::Alpha0)));
  // F1 has offset 0, hence the added 1: F12 has offset 11 and gives "F12".
  if (key >= Key::F1 && key <= Key::F12) return fmt::format("F{}", 1 + Offset(key, Key::F1));
  for (const auto& [named, name] : kNamedKeys) {
    if (named == key) return std::string(name);
  }
  return "None";
}

std::optional<Key> KeyNamed(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  }
  for (int f = 1; f <= 12; ++f) {
    // Compares the whole text, so "F01" and "F13" match nothing here.
    if (name == fmt::format("F{}", f)) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
  }
  // "None" is in the table, so it reads as Key::None and not as nullopt.
  for (const auto& [key, text] : kNamedKeys) {
    if (name == text) return key;
  }
  return std::nullopt;
}

std::string PadButtonName(PadButton button) {
  const auto index = static_cast<std::size_t>(button);
  // A value past the array, Count included, reads as "None".
  return std::string(index < kPadNames.size() ? kPadNames[index] : kPadNames[0]);
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  for (std::size_t i = 0; i < kPadNames.size(); ++i) {
    if (kPadNames[i] == name) return static_cast<PadButton>(i);
  }
  return std::nullopt;
}

}  // namespace bf
