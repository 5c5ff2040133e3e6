/*
 * Builds shuffled chance sources and draws from them; both checks share Draw, which leaves the
 * source unchanged, so the odds stay the same from call to call.
 */
#include "services/TolvaneChance.h"

#include <optional>

#include "platform/core/Log.h"

namespace bf::Pravak::Tolvane {

namespace {

// An empty source is a caller's mistake; it fails every check instead of
// reading outside the list.
std::optional<int> Draw(RandomGenerator& rng, const ChanceSource& source) {
  if (source.empty()) {
    log::Error("Tolvane: a chance check drew from an empty chance source");
    return std::nullopt;
  }
  return source[static_cast<std::size_t>(rng.Range(0, static_cast<int>(source.size())))];
}

}  // namespace

ChanceSource GetSourceXacSuat(RandomGenerator& rng, int total) {
  if (total < 1) return {};
  ChanceSource source;
  source.reserve(static_cast<std::size_t>(total));
  source.push_back(0);
  // The list holds v elements at this point, so the drawn place is always before the last: a total
  // of 3 goes [0], [1, 0], then [2, 1, 0] or [1, 2, 0].
  for (int v = 1; v < total; ++v) source.insert(source.begin() + rng.Range(0, v), v);
  return source;
}

bool CheckXacSuat(RandomGenerator& rng, const ChanceSource& source, int maxValue) {
  const auto drawn = Draw(rng, source);
  return drawn && *drawn < maxValue;
}

int CheckXacSuat(RandomGenerator& rng, const ChanceSource& source, std::span<const int> thresholds) {
  const auto drawn = Draw(rng, source);
  if (!drawn) return 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    // With thresholds 10, 50, 100 a draw of 9 gives 0, while 10 is not below 10 and gives 1.
    if (*drawn < thresholds[i]) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace bf::Pravak::Tolvane
