/*
 * Checks that one on-screen notice serves repeated requests, counts its two seconds from the
 * latest one, and leaves no service or root object behind.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "services/NoVideoNotice.h"

namespace bf {
namespace {

void RunFor(World& world, float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world.Tick(1.0f / 60.0f);
}

TEST(NoVideoNotice, SaysSoInThePlayersLanguageForTwoSecondsFromTheLastAsk) {
  World world;
  NoVideoNotice& notice = NoVideoNotice::Show(world);
  ASSERT_NE(notice.label(), nullptr);
  EXPECT_EQ(notice.label()->text(), "No video available right now");
  RunFor(world, 1.5f);
  EXPECT_EQ(&NoVideoNotice::Show(world), &notice) << "one notice, its time started afresh";
  // Three seconds have now passed since the first ask but 1.5 since the second; the next 0.6 bring
  // that to 2.1, past the limit.
  RunFor(world, 1.5f);
  EXPECT_NE(world.GetService<NoVideoNotice>(), nullptr);
  RunFor(world, 0.6f);
  EXPECT_EQ(world.GetService<NoVideoNotice>(), nullptr);
  EXPECT_EQ(world.FindRoot("NoVideoNotice"), nullptr);
}

}  // namespace
}  // namespace bf
