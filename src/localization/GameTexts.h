#pragma once
// One loaded language: the entries of a language file in file order.
//
// File format: lines end with a line feed only (a carriage return stays in the
// line). A line is "id|text"; it is split at every bar, so a text ends at a
// second bar. Empty lines, lines without a bar and lines with an empty id or
// text are skipped. "\n" (backslash, n) in a text becomes a line break.
#include <string>
#include <string_view>
#include <vector>

#include "localization/GameText.h"

namespace bf {

class GameTexts {
 public:
  GameTexts() = default;
  explicit GameTexts(std::string_view fileText);

  // The text of the first entry whose id matches ignoring case; "" (and an
  // error line) when none does; "" without a line for the empty id.
  std::string getText(std::string_view name) const;
  std::string getFont(std::string_view name) const;

  const std::string& defaultFont() const { return defaultFont_; }
  const std::vector<GameText>& values() const { return values_; }

 private:
  const GameText* Find(std::string_view name) const;

  std::string defaultFont_;
  std::vector<GameText> values_;
};

}  // namespace bf
