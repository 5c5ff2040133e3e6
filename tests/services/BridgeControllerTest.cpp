#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "services/BridgeController.h"

namespace bf {
namespace {

class Bridge : public ::testing::Test {
 protected:
  Bridge() { bridge_ = world_.CreateGameObject("Bridge")->AddComponent<BridgeController>(); }
  World world_;
  BridgeController* bridge_;
};

TEST_F(Bridge, WithoutAdvertsInterstitialClosesAtOnceAndRewardNeverPays) {
  int closed = 0, rewarded = 0, failed = 0;
  bridge_->ShowInterstitial("replay", [&] { ++closed; });
  bridge_->ShowRewarded("x2coin", [&] { ++rewarded; }, [&] { ++failed; });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(failed, 0);
}

TEST_F(Bridge, LevelEventsTellFirstTimesApart) {
  bridge_->LogLevelStartWithParameter(7);
  bridge_->LogLevelStartWithParameter(7);
  bridge_->LogLevelStartWithParameter(123);
  bridge_->LogLevelCompleteWithParameter(42);
  bridge_->LogLevelCompleteWithParameter(42);
  const std::vector<std::string> expected = {"start_level level=7",   "level_start_007",  "start_level level=7",
                                             "level_retry_007",       "start_level level=123", "level_start_123",
                                             "win_level level=42",    "level_complete_042", "win_level level=42"};
  EXPECT_EQ(bridge_->SentEvents(), expected);
}

TEST_F(Bridge, SecondCopyGivesWay) {
  GameObject* second = world_.CreateGameObject("Bridge2");
  second->AddComponent<BridgeController>();
  world_.Tick(1.0f / 60.0f);
  EXPECT_EQ(world_.GetService<BridgeController>(), bridge_);
  EXPECT_EQ(world_.FindRoot("Bridge2"), nullptr);
}

TEST_F(Bridge, ABridgeOfAnotherWorldIsNoSecondCopy) {
  World other;
  BridgeController* own = other.CreateGameObject("Bridge")->AddComponent<BridgeController>();
  other.Tick(1.0f / 60.0f);
  EXPECT_EQ(other.GetService<BridgeController>(), own);
  EXPECT_NE(other.FindRoot("Bridge"), nullptr);
  EXPECT_EQ(world_.GetService<BridgeController>(), bridge_);
}

}  // namespace
}  // namespace bf
