/*
 * Checks Random, which describes a draw of distinct numbers from min up to but not including max.
 * The draw itself happens when the result is enumerated, so errors are logged then and enumerating
 * again draws anew. Seeds are fixed, which makes each run repeatable.
 */
#include "services/TolvaneRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/LogCapture.h"

namespace bf::Pravak::Tolvane {
namespace {

// The loop is what performs the draw; the values are kept in the order they were drawn.
std::vector<int> Collect(const DistinctDraws& draws) {
  std::vector<int> out;
  for (int v : draws) out.push_back(v);
  return out;
}

TEST(TolvaneRandom, ThreeOfThreeYieldsEachNumberOnce) {
  RandomGenerator rng(1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 60; ++i) {
    const std::vector<int> drawn = Collect(Random(rng, 3, 0, 3));
    EXPECT_THAT(drawn, ::testing::UnorderedElementsAre(0, 1, 2));
    orders.insert(drawn);
  }
  // Three numbers have 3! = 6 orders. One generator serves all 60 rounds, so its state moves on
  // between them; a given order would be absent from 60 fair draws with a chance of about 1 in
  // 56,000.
  EXPECT_EQ(orders.size(), 6u) << "every order turns up";
}

TEST(TolvaneRandom, TooFewNumbersYieldNothingAndLogTheErrorLine) {
  RandomGenerator rng(1);
  test::LogCapture log;
  const DistinctDraws draws = Random(rng, 4, 0, 3);
  EXPECT_TRUE(log.Lines().empty()) << "nothing happens before the draw is enumerated";
  // This enumeration triggers the log line checked next, so the two must stay in this order.
  EXPECT_TRUE(Collect(draws).empty());
  EXPECT_THAT(log.Lines(), ::testing::ElementsAre("Lỗi rồi bạn ê! count = 4 > max - min (3-0)"));
  EXPECT_TRUE(Collect(Random(rng, 2, 5, 6)).empty());
  EXPECT_EQ(log.Count("count = 2 > max - min (6-5)"), 1);
}

TEST(TolvaneRandom, DrawsStayInTheRangeWithoutRepeats) {
  RandomGenerator rng(9);
  struct Case {
    int count, min, max;
  };
  // Covers a partial draw, one that uses up its range (2 - (-3) = 5), a range holding just 7, and
  // a count of zero, which yields nothing.
  for (const Case& c : {Case{4, 0, 10}, Case{5, -3, 2}, Case{1, 7, 8}, Case{0, 0, 5}}) {
    const std::vector<int> drawn = Collect(Random(rng, c.count, c.min, c.max));
    EXPECT_EQ(static_cast<int>(drawn.size()), c.count);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no repeats";
    for (int v : drawn) {
      EXPECT_GE(v, c.min);
      EXPECT_LT(v, c.max);
    }
  }
}

TEST(TolvaneRandom, EachEnumerationIsAFreshDraw) {
  RandomGenerator rng(4);
  const DistinctDraws draws = Random(rng, 6, 0, 1000);
  const std::vector<int> first = Collect(draws);
  const std::vector<int> second = Collect(draws);
  EXPECT_EQ(first.size(), 6u);
  EXPECT_EQ(second.size(), 6u);
  // The comparison includes order; six draws out of 1000 make an accidental match practically
  // impossible.
  EXPECT_NE(first, second);
}

TEST(TolvaneRandom, SameSeedGivesTheSameDraw) {
  RandomGenerator a(21), b(21);
  EXPECT_EQ(Collect(Random(a, 4, 0, 8)), Collect(Random(b, 4, 0, 8)));
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
