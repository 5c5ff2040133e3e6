/*
 * Checks that OwnedCallbacks runs its calls in the order they were added and ties each one to a
 * GameObject that owns it. The calls write to local variables, which show who was heard in which
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/OwnedCallbacks.h"
#include "platform/core/World.h"

namespace bf {
namespace {

TEST(OwnedCallbacks, CallsOfDestroyedOrRemovedOwnersAreDropped) {
  World world;
  GameObject* kept = world.CreateGameObject("kept");
  GameObject* destroyed = world.CreateGameObject("destroyed");
  GameObject* removed = world.CreateGameObject("removed");
  std::vector<std::string> heard;
  OwnedCallbacks<int> calls;
  calls.Add(*kept, [&](int n) { heard.push_back("kept " + std::to_string(n)); });
  calls.Add(*destroyed, [&](int n) { heard.push_back("destroyed " + std::to_string(n)); });
  calls.Add(*removed, [&](int n) { heard.push_back("removed " + std::to_string(n)); });
  calls.Add(*kept, [&](int n) { heard.push_back("kept again " + std::to_string(n)); });
  calls.Run(1);
  world.Destroy(destroyed);
  // This tick puts the second run in a later frame than the Destroy request.
  world.Tick(1.0f / 60.0f);
  calls.Remove(*removed);
  calls.Run(2);
  const std::vector<std::string> expected = {"kept 1", "destroyed 1", "removed 1", "kept again 1", "kept 2",
                                             "kept again 2"};
  EXPECT_EQ(heard, expected);
}

TEST(OwnedCallbacks, ACallAddedWhileRunningWaitsForTheNextRun) {
  World world;
  GameObject* owner = world.CreateGameObject("owner");
  OwnedCallbacks<> calls;
  int first = 0;
  int added = 0;
  calls.Add(*owner, [&] {
    // Only the first run adds a call, so the counts stay exact: after two runs the outer call has
    // run twice and the added one once.
    if (++first == 1) calls.Add(*owner, [&] { ++added; });
  });
  calls.Run();
  EXPECT_EQ(added, 0);
  calls.Run();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace bf
