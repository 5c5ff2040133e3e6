#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "run/TallyText.h"

namespace bf {
namespace {

TEST(TallyCoins, PointsToCoinsTruncateInSinglePrecision) {
  struct Case {
    int score, coins;
  };
  for (Case c : std::vector<Case>{{0, 0}, {142, 0}, {143, 1}, {1000, 7}, {10000, 70}, {-500, -3}}) {
    EXPECT_EQ(CoinsForScore(c.score), c.coins) << c.score;
  }
}

TEST(TallyText, NumbersShowInShortestForm) {
  EXPECT_EQ(ShortestNumber(0.0f), "0");
  EXPECT_EQ(ShortestNumber(28.0f), "28");
  EXPECT_EQ(ShortestNumber(2.5f), "2.5");
  EXPECT_EQ(AirRowText("40", 3.9f, "Seconds"), "40 (~3 Seconds)");
  EXPECT_EQ(FlipRowText("90", 90, 30.0f, "Flips"), "90 (3 Flips)");
  EXPECT_EQ(FlipRowText("45", 45, 30.0f, "Flips"), "45 (1.5 Flips)");
  EXPECT_EQ(CountRowText("120", 4, "Times"), "120 (4 Times)");
}

TEST(TallyText, ZeroFlipScoreStillFormats) {
  // The ratio is not finite; the row must still show something instead of failing.
  EXPECT_FALSE(FlipRowText("0", 0, 0.0f, "Flips").empty());
  EXPECT_FALSE(FlipRowText("30", 30, 0.0f, "Flips").empty());
}

TEST(TallyCount, CountsUpInFifthsAndSkipsSmallTotals) {
  struct Case {
    int total;
    std::vector<float> shown;
  };
  const std::vector<Case> cases = {
      {0, {}},
      {4, {}},  // step 0: straight to the final text
      {5, {1, 2, 3, 4, 5}},
      {23, {4, 8, 12, 16, 20, 24}},  // the last running value may pass the total
  };
  for (const Case& c : cases) {
    TallyCount row(c.total);
    std::vector<float> seen;
    while (row.Next()) seen.push_back(row.shown);
    EXPECT_EQ(seen, c.shown) << c.total;
  }
}

}  // namespace
}  // namespace bf
