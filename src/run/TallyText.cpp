/*
 * Turns scores into coins and words the end panel's rows, using plain functions that keep no
 * state.
 */
#include "run/TallyText.h"

#include <fmt/format.h>

#include "platform/core/Math.h"

namespace bf {

// Truncating toward zero treats both signs alike: -143 points give -1.
int CoinsForScore(int score) { return TruncToInt(static_cast<float>(score) * 0.007f); }

std::string ShortestNumber(float value) { return fmt::format("{}", value); }

std::string AirRowText(const std::string& points, float airTime, const std::string& secondsWord) {
  // Whole seconds only: 3.9 shows as ~3.
  return fmt::format("{} (~{} {})", points, TruncToInt(airTime), secondsWord);
}

std::string FlipRowText(const std::string& points, int flipTotal, float flipScore, const std::string& flipsWord) {
  // The count is derived from points: 500 at 200 a flip shows 2.5.
  return fmt::format("{} ({} {})", points, ShortestNumber(static_cast<float>(flipTotal) / flipScore), flipsWord);
}

std::string CountRowText(const std::string& points, int count, const std::string& word) {
  return fmt::format("{} ({} {})", points, count, word);
}

}  // namespace bf
