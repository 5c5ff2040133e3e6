#pragma once
// Numbers and row texts of the end-of-run tally.
#include <string>

namespace bf {

// Coins a run's score is worth: 0.007 per point, worked in single precision
// and truncated toward zero (142 points give 0, 143 give 1).
int CoinsForScore(int score);

// A real in its shortest form: 2 shows as "2", 2.5 as "2.5".
std::string ShortestNumber(float value);

// Row texts around the row's points as they are written: a running value
// in its shortest form, a final total as the whole number it is (a float
// would round a total above 2^24). `words` are the localised "Seconds",
// "Flips", "Times", "Parts".
std::string AirRowText(const std::string& points, float airTime, const std::string& secondsWord);
std::string FlipRowText(const std::string& points, int flipTotal, float flipScore, const std::string& flipsWord);
std::string CountRowText(const std::string& points, int count, const std::string& word);

// The count-up of one row: step is total / 5 in whole numbers, and shown
// climbs by step while it is below total (no count-up when step is 0).
struct TallyCount {
  int total = 0;
  float step = 0.0f;
  float shown = 0.0f;
  explicit TallyCount(int rowTotal) : total(rowTotal), step(static_cast<float>(rowTotal / 5)) {}
  // Advances one tick; false once the row has reached its final text.
  bool Next() {
    if (!(shown < static_cast<float>(total)) || step == 0.0f) return false;
    shown += step;
    return true;
  }
};

}  // namespace bf
