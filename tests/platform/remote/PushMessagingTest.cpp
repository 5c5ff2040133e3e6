/*
 * Checks that push listeners are served by the world's frame, never from inside the call that
 * posts or subscribes. One listener joins before the first message and another after it, and the
 * recorded names show who heard what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/remote/PushMessaging.h"

namespace bf {
namespace {

TEST(PushMessaging, TokenAndMessagesArriveOnTheNextFrameForEveryListener) {
  World world;
  PushMessaging& push = PushMessaging::Of(world);
  std::vector<std::string> tokens;
  std::vector<std::string> heard;
  push.Subscribe([&](const std::string& token) { tokens.push_back(token); },
                 [&](const PushMessage& m) { heard.push_back("first:" + m.from); });
  push.Post({"studio", "hello"});
  EXPECT_TRUE(tokens.empty() && heard.empty()) << "nothing from inside the call";
  world.Tick(1.0f / 60.0f);
  // Joins after the first message was delivered, so it hears only the second one but still gets
  // the token.
  push.Subscribe([&](const std::string& token) { tokens.push_back(token); },
                 [&](const PushMessage& m) { heard.push_back("second:" + m.from); });
  push.Post({"news", ""});
  world.Tick(1.0f / 60.0f);
  // A further frame with nothing posted shows that no token or message is delivered twice.
  world.Tick(1.0f / 60.0f);
  ASSERT_EQ(tokens.size(), 2u) << "one token a listener";
  EXPECT_EQ(tokens[0], tokens[1]) << "one install, one token";
  EXPECT_EQ(tokens[0].size(), 64u);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:studio", "first:news", "second:news"}));
  EXPECT_EQ(&PushMessaging::Of(world), &push);
}

}  // namespace
}  // namespace bf
