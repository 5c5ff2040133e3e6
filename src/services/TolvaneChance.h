#pragma once
// Weighted chance checks. A chance source holds the whole numbers 0 to
// total - 1 in shuffled order; drawing one at random and comparing it with a
// threshold t succeeds for t of every total draws. Draws come from the
// world's generator, so a seeded run replays.
#include <span>
#include <vector>

#include "platform/core/Random.h"

namespace bf::Pravak::Tolvane {

using ChanceSource = std::vector<int>;

// 0 .. total - 1: starting from [0], each v = 1 .. total - 1 goes in at a
// random place before the end, so 0 always stays last. Empty when total < 1.
ChanceSource GetSourceXacSuat(RandomGenerator& rng, int total);

// Draws one element at a random index: true when it is below maxValue.
bool CheckXacSuat(RandomGenerator& rng, const ChanceSource& source, int maxValue);
// Draws one element: the first index i whose threshold is above it, the
// thresholds being ascending and cumulative (10, 50, 100 splits a source of
// 100 into 10 %, 40 % and 50 %); 0 when none is.
int CheckXacSuat(RandomGenerator& rng, const ChanceSource& source, std::span<const int> thresholds);

}  // namespace bf::Pravak::Tolvane
