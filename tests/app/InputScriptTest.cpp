/*
 * Follows an input script from its text to its effect. ParseInputScript turns lines into steps or
 * names the bad line, and QueueFrame then feeds the steps of one frame to the input queue, which
 * the next World tick turns into the state Input reports. The queue outlives the World, so the
 * test that fills it resets it before and after.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace bf {
namespace {

TEST(InputScriptTest, ReadsTapsKeysAndShotsWithCommentsAndBlankLines) {
  std::string error;
  // Five lines give three steps: the comment and the blank line add none, and the leading space
  // and trailing comment are ignored.
  const auto script = ParseInputScript("# a tour\n\n30 tap 640 420\n 90 key Escape  # back\n120 shot a.png\n", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_EQ(script->steps.size(), 3u);
  EXPECT_EQ(script->steps[0].kind, InputStep::Kind::Tap);
  EXPECT_EQ(script->steps[0].point, Vec2(640.0f, 420.0f));
  EXPECT_EQ(script->steps[1].key, Key::Escape);
  EXPECT_EQ(script->Shots(), (std::vector<std::pair<int, std::string>>{{120, "a.png"}}));
  EXPECT_EQ(script->lastFrame(), 120);
}

TEST(InputScriptTest, ABadLineIsNamedWithItsNumber) {
  const char* bad[] = {"x tap 1 2", "0 tap 1 2", "5 tap 1", "5 tap one 2", "5 key Hyper", "5 wave", "5 shot"};
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(ParseInputScript(std::string("10 key Tab\n") + line + "\n", error).has_value()) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
  }
}

TEST(InputScriptTest, ATapPressesOnItsFrameAndReleasesOnTheNextFromTheTopLeft) {
  InputQueue::Reset();
  World world;
  world.AddSystem(std::make_unique<InputSystem>(world));
  std::string error;
  const auto script = ParseInputScript("2 tap 100 20\n2 key Return\n", error);
  ASSERT_TRUE(script.has_value());
  std::vector<std::string> seen;
  for (int frame = 1; frame <= 3; ++frame) {
    // Queue before ticking, so the input is seen in its own frame.
    script->QueueFrame(frame);
    world.Tick(1.0f / 60.0f);
    if (Input::GetMouseButtonDown(0)) seen.push_back("down " + std::to_string(frame));
    if (Input::GetMouseButtonUp(0)) seen.push_back("up " + std::to_string(frame));
    if (Input::GetKeyDown(Key::Return)) seen.push_back("key " + std::to_string(frame));
  }
  // The release arrives on frame 3, where the script has no step, so QueueFrame must still be
  // called on the frame after a final tap.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 2", "key 2", "up 3"}));
  EXPECT_EQ(Input::mousePosition(), Vec2(100.0f, 700.0f)) << "720 high: 20 from the top is 700 from the bottom";
  InputQueue::Reset();
}

}  // namespace
}  // namespace bf
