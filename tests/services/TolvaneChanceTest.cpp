/*
 * Checks percentage draws made in two steps: a shuffled list of the numbers from 0 up to its size
 * is built, then one element is drawn and compared with a threshold or a list of rising
 * thresholds. Fixed seeds keep the results repeatable.
 */
#include "services/TolvaneChance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "support/LogCapture.h"

namespace bf::Pravak::Tolvane {
namespace {

TEST(TolvaneChance, SourceOfOneIsZeroAndOfThreeKeepsZeroLast) {
  RandomGenerator rng(7);
  EXPECT_EQ(GetSourceXacSuat(rng, 1), (ChanceSource{0}));
  std::set<ChanceSource> seen;
  // With zero held in last place, three numbers leave two possible orders; 200 rounds are ample
  // for both to turn up.
  for (int i = 0; i < 200; ++i) seen.insert(GetSourceXacSuat(rng, 3));
  EXPECT_EQ(seen, (std::set<ChanceSource>{{1, 2, 0}, {2, 1, 0}}));
}

TEST(TolvaneChance, SourceOfAHundredIsAShuffleOfEveryNumber) {
  RandomGenerator rng(11);
  ChanceSource source = GetSourceXacSuat(rng, 100);
  ASSERT_EQ(source.size(), 100u);
  EXPECT_EQ(source.back(), 0);
  ChanceSource ordered(100);
  std::iota(ordered.begin(), ordered.end(), 0);
  EXPECT_NE(source, ordered);
  // Sorting comes last because it destroys the order that the checks above look at; equality
  // afterwards proves that 0 to 99 each occur once.
  std::sort(source.begin(), source.end());
  EXPECT_EQ(source, ordered);
  EXPECT_TRUE(GetSourceXacSuat(rng, 0).empty());
}

// A source of one element makes the drawn value known, so every threshold
// can be checked against every possible draw.
TEST(TolvaneChance, ThresholdOfThirtyPassesThirtyOfAHundredDraws) {
  RandomGenerator rng(3);
  int passed = 0;
  for (int drawn = 0; drawn < 100; ++drawn) {
    const bool ok = CheckXacSuat(rng, ChanceSource{drawn}, 30);
    // The comparison is strict: 29 passes and 30 fails, which makes exactly thirty of the hundred
    // values pass.
    EXPECT_EQ(ok, drawn < 30) << drawn;
    passed += ok ? 1 : 0;
  }
  EXPECT_EQ(passed, 30);
}

TEST(TolvaneChance, CumulativeThresholdsPickTheirBand) {
  RandomGenerator rng(3);
  const std::vector<int> thresholds{10, 50, 100};
  const std::vector<int> shortList{10, 50};
  for (int drawn = 0; drawn < 100; ++drawn) {
    // The result is the index of the first threshold above the drawn value: 9 gives 0, 10 and 49
    // give 1, 50 gives 2. With the short list 50 is above both thresholds and gives 0, the same
    // answer as the first band.
    const int expected = drawn < 10 ? 0 : drawn < 50 ? 1 : 2;
    EXPECT_EQ(CheckXacSuat(rng, ChanceSource{drawn}, thresholds), expected) << drawn;
    EXPECT_EQ(CheckXacSuat(rng, ChanceSource{drawn}, shortList), drawn < 50 ? expected : 0)
        << "beyond every threshold gives 0, drawn " << drawn;
  }
}

TEST(TolvaneChance, EveryElementOfTheSourceCanBeDrawn) {
  RandomGenerator rng(5);
  const ChanceSource source = GetSourceXacSuat(rng, 3);
  // With these thresholds the values 0, 1 and 2 fall into bands 0, 1 and 2. Zero sits last in the
  // source, so a draw that missed the last element would leave band 0 out.
  const std::vector<int> oneBandEach{1, 2, 3};
  std::set<int> bands;
  for (int i = 0; i < 100; ++i) bands.insert(CheckXacSuat(rng, source, oneBandEach));
  EXPECT_EQ(bands, (std::set<int>{0, 1, 2}));
}

TEST(TolvaneChance, EmptySourceFailsEveryCheckWithALogLine) {
  RandomGenerator rng(5);
  test::LogCapture log;
  // A threshold of 100 would pass any draw from 0 to 99, so the false here can come only from the
  // empty source.
  EXPECT_FALSE(CheckXacSuat(rng, ChanceSource{}, 100));
  EXPECT_EQ(CheckXacSuat(rng, ChanceSource{}, std::vector<int>{10, 50}), 0);
  EXPECT_EQ(log.Count("empty chance source"), 2);
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
