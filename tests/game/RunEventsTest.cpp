/*
 * Checks that ShowcasePlaying answers from the run controller of the world passed to it, and
 * answers false for a world that has none.
 */
#include <gtest/gtest.h>

#include "game/RunEvents.h"
#include "support/TestWorld.h"

namespace bf::test {
namespace {

TEST(RunEvents, TheShowcaseIsAskedOfTheCallersOwnWorld) {
  TestWorld menu;
  TestWorld run;
  menu.run.showcase = true;
  EXPECT_TRUE(ShowcasePlaying(menu));
  EXPECT_FALSE(ShowcasePlaying(run)) << "a showcase in one world silences nothing in another";
  World bare;
  EXPECT_FALSE(ShowcasePlaying(bare)) << "a world without a run controller plays no showcase";
}

}  // namespace
}  // namespace bf::test
