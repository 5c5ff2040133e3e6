/*
 * Pins the text for a loading share, where a tie goes to the even number: 12.5 becomes 12 and 37.5
 * becomes 38.
 */
#include <gtest/gtest.h>

#include <utility>

#include "menus/LoadingManager.h"

namespace bf {
namespace {

TEST(LoadingManagerText, PercentRoundsHalvesToTheEvenNeighbour) {
  // 0.125, 0.375 and 0.0625 are exact in binary, so these ties are real ones.
  const std::pair<float, const char*> cases[] = {{0.0f, "0%"},     {0.125f, "12%"}, {0.375f, "38%"},
                                                 {0.0625f, "6%"},  {0.9f, "90%"},   {1.0f, "100%"}};
  for (const auto& [share, text] : cases) EXPECT_EQ(LoadingManager::PercentText(share), text) << share;
}

}  // namespace
}  // namespace bf
