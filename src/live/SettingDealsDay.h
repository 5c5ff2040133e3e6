#pragma once
// The drawn set of deals, kept as JSON text under "MyDealsOfTheDay" with its
// keys in this order:
//   {"timeStartDealsDay":"2026-12-18T07:05:09","refreshTimes":72,"lifeTimes":24,
//    "indexsReward":[3,0,7,5],"count":4,"indexsRewarded":[0]}
// The draw time is the game clock's local wall-clock time, without a zone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace bf {

struct DataChildDealsOfTheDay;

// The settings-store key of the set.
inline constexpr char kMyDealsOfTheDayKey[] = "MyDealsOfTheDay";

struct SettingDealsDay {
  static constexpr int kRefreshHours = 72;
  static constexpr int kLifeHours = 24;
  static constexpr int kCount = 4;

  DateTime timeStartDealsDay;
  int refreshTimes = kRefreshHours;  // hours after the draw at which a new set is drawn
  int lifeTimes = kLifeHours;        // hours after the draw during which it is on offer
  std::vector<int> indexsReward;     // positions in the deals file, in draw order
  int count = kCount;
  std::vector<int> indexsRewarded;   // IDs claimed, in claim order

  // A new set drawn at `now`.
  static SettingDealsDay Drawn(const DateTime& now, std::vector<int> positions);

  std::string ToJson() const;
  // None when the text is not such an object (a damaged save).
  static std::optional<SettingDealsDay> FromJson(std::string_view text);

  // Why this set cannot be offered with these deals ("" when it can): positions
  // out of range or repeated, entries whose ID no longer equals their position,
  // a count that is not the number of positions, or hours that make no sense.
  std::string ProblemWith(const std::vector<DataChildDealsOfTheDay>& deals) const;

  bool IsClaimed(int id) const;
  bool AllClaimed() const { return static_cast<int>(indexsRewarded.size()) >= count; }
};

}  // namespace bf
