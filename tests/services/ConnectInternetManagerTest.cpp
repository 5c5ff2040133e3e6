#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/net/HostResolver.h"
#include "services/ConnectInternetManager.h"
#include "support/LogCapture.h"
#include "support/RunEventsStandIn.h"
#include "time/MyTime.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Answers lookups from a table (names not in it fail), optionally slowly or
// not at all until released. Called from the probe's thread.
class StandInResolver final : public HostResolver {
 public:
  // Returns no value for success and an error text for failure. The name is recorded before the
  // wait, so a held lookup still shows up in Asked. The lock is dropped while sleeping, so the
  // test's thread can go on using the resolver, and is taken again to read online_.
  std::optional<std::string> Resolve(const std::string& host) override {
    std::unique_lock<std::mutex> guard(lock_);
    asked_.push_back(host);
    released_.wait(guard, [&] { return !hold_; });
    guard.unlock();
    if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
    guard.lock();
    if (online_) return std::nullopt;
    return "no such host " + host;
  }
  void SetOnline(bool online) {
    const std::lock_guard<std::mutex> guard(lock_);
    online_ = online;
  }
  void Hold(bool hold) {
    {
      const std::lock_guard<std::mutex> guard(lock_);
      hold_ = hold;
    }
    // Wakes the waiting lookup after the inner block has let go of the lock, so the lookup can
    // take it straight away.
    released_.notify_all();
  }
  void SetDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  std::vector<std::string> Asked() {
    const std::lock_guard<std::mutex> guard(lock_);
    return asked_;
  }

 private:
  std::mutex lock_;
  std::condition_variable released_;
  bool online_ = false;
  bool hold_ = false;
  std::chrono::milliseconds delay_{0};
  std::vector<std::string> asked_;
};

class ConnectivityChecker : public ::testing::Test {
 protected:
  ConnectivityChecker() {
    world_.SetService(std::make_unique<ServiceSettings>(nlohmann::json{
        {"clock", {{"urls", {"https://a.example", "https://b.example", "https://c.example", "https://d.example",
                             "https://e.example"}}}},
        {"connectivity", {{"giveUpSeconds", 1.0}, {"overallLimitSeconds", 3.0}, {"recheckSeconds", 15}}}}));
    HostResolver::Use(world_, resolver_);
    world_.CreateGameObject("MyTime")->AddComponent<MyTime>();
    checker_ = world_.CreateGameObject(ConnectInternetManager::kObjectName)->AddComponent<ConnectInternetManager>();
  }
  // Runs before the members are destroyed, so a lookup still held by a test is let go and its
  // thread can finish.
  ~ConnectivityChecker() override { resolver_->Hold(false); }

  // Frames until `done` holds, giving the probe's thread real time; false when it still does not.
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 5.0) {
    // The limit is in real time, since the number of frames says nothing about how far the other
    // thread has got.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      world_.Tick(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  bool RunUntilAnswered(double wallSeconds = 5.0) {
    return RunUntil([&] { return checker_->hasAnswered(); }, wallSeconds);
  }
  // Ticks without sleeping, so 15 s of game time pass almost at once and the lookup thread gets
  // hardly any time to answer.
  void Run(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) world_.Tick(kFrame);
  }

  std::shared_ptr<StandInResolver> resolver_ = std::make_shared<StandInResolver>();
  World world_;
  ConnectInternetManager* checker_;
};

TEST_F(ConnectivityChecker, OfflineAtStartTriesEveryHostTwiceThenRechecksAndComesOnline) {
  test::LogCapture log;
  int connected = 0, disconnected = 0;
  checker_->onConnectInternet = [&] { ++connected; };
  checker_->onDisconnectInternet = [&] { ++disconnected; };
  Run(0.1);
  EXPECT_FALSE(checker_->isFirst);  // the first check waits 0.18 s
  ASSERT_TRUE(RunUntilAnswered());
  EXPECT_FALSE(checker_->isOnline);
  EXPECT_EQ(disconnected, 1);
  const std::vector<std::string> expected = {"a.example", "b.example", "c.example", "d.example", "e.example",
                                             "a.example", "b.example", "c.example", "d.example", "e.example"};
  // Five hosts in two rounds make ten lookups, in the order of the settings, and each failure
  // writes one line.
  EXPECT_EQ(resolver_->Asked(), expected);
  EXPECT_EQ(log.Count("HAhahahahah: no such host"), 10);

  resolver_->SetOnline(true);
  Run(14.5);
  EXPECT_EQ(resolver_->Asked().size(), 10u);  // the repeat comes after 15 s
  // Brings the total to 15.1 s, just past the repeat. The answer itself still comes from the other
  // thread, hence the wait that follows.
  Run(0.6);
  EXPECT_TRUE(RunUntil([&] { return checker_->isOnline; }));
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(resolver_->Asked().size(), 11u);  // the first name answered
}

TEST_F(ConnectivityChecker, RecheckRunsInRealTimeWhileTheGameIsPaused) {
  // With the scale at zero scaled time stands still, so both the first check and the repeat must
  // count unscaled time.
  world_.time().timeScale = 0.0f;
  ASSERT_TRUE(RunUntilAnswered());
  resolver_->SetOnline(true);
  Run(15.2);
  EXPECT_TRUE(RunUntil([&] { return checker_->isOnline; }));
}

TEST_F(ConnectivityChecker, SlowFailuresGiveUpAfterTheirTimeLimit) {
  test::LogCapture log;
  // Ten failures at 300 ms each would take 3 s, beyond the 1 s limit, so the check has to stop
  // before both rounds are done.
  resolver_->SetDelay(std::chrono::milliseconds(300));
  ASSERT_TRUE(RunUntilAnswered(10.0));
  EXPECT_FALSE(checker_->isOnline);
  EXPECT_LT(resolver_->Asked().size(), 10u);
  EXPECT_EQ(log.Count("Time Out!"), 1);
}

// A lookup the system never answers must not hold the game: frames go on and
// the check ends offline at the overall limit.
TEST_F(ConnectivityChecker, HungLookupEndsOfflineAtTheOverallLimitWithoutFreezingFrames) {
  resolver_->Hold(true);
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  while (!checker_->hasAnswered() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    world_.Tick(kFrame);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(checker_->hasAnswered());
  EXPECT_FALSE(checker_->isOnline);
  EXPECT_GT(frames, 100);  // 3 s of 5 ms frames went by while the lookup hung
  // The check ends while the first name is still pending, so no other host is tried after it.
  EXPECT_EQ(resolver_->Asked().size(), 1u);
}

TEST_F(ConnectivityChecker, ReturningToTheGameChecksOnlyOnceTheGameSceneIsUp) {
  resolver_->SetOnline(true);
  ASSERT_TRUE(RunUntilAnswered());
  ASSERT_EQ(resolver_->Asked().size(), 1u);

  world_.SetPaused(true);
  world_.SetPaused(false);  // still on the boot screen: no run controller yet
  // Half a second is far short of the 15 s repeat, so a second lookup now could only come from the
  // return to the game.
  Run(0.5);
  EXPECT_EQ(resolver_->Asked().size(), 1u);

  // With run events present in the world, the same pause and resume must start a new lookup.
  test::RunEventsStandIn run(world_);
  world_.SetPaused(true);
  world_.SetPaused(false);
  EXPECT_TRUE(RunUntil([&] { return resolver_->Asked().size() == 2u; }));
}

TEST_F(ConnectivityChecker, SecondCopyRemovesItself) {
  auto* second = world_.CreateGameObject("Second")->AddComponent<ConnectInternetManager>();
  (void)second;
  world_.Tick(kFrame);
  EXPECT_EQ(world_.GetService<ConnectInternetManager>(), checker_);
  // Only the extra component goes and its object stays, unlike a second bridge, which takes its
  // whole object with it.
  EXPECT_EQ(world_.FindRoot("Second")->GetComponent<ConnectInternetManager>(), nullptr);
}

}  // namespace
}  // namespace bf
