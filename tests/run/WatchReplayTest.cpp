// The end panel's "Watch replay": shown only where a watcher can play the
// run again, and what it hands over is the finished run's own recording.
#include <gtest/gtest.h>

#include <vector>

#include "run/ReplayWatcher.h"
#include "run/RunFixture.h"

namespace bf {
namespace {

class KeptWatcher final : public ReplayWatcher {
 public:
  void Watch(const RunRecording& recording) override { watched.push_back(recording); }
  std::vector<RunRecording> watched;
};

class WatchReplay : public test::RunFixture {
 protected:
  // A run on map 2 ended by the countdown, its tally counted.
  void FinishARun() {
    OpenMap(2);
    Frames(5);
    Launch(10);
    SilenceStickMan();
    run_->_End();
    ASSERT_TRUE(PlayToTheEnd());
  }
};

TEST_F(WatchReplay, WithAWatcherTheButtonShowsAndHandsOverTheRun) {
  KeptWatcher watcher;
  world_.ProvideService<ReplayWatcher>(&watcher);
  FinishARun();
  EXPECT_TRUE(Shown(widgets().BtnWatchReplay));
  run_->WatchReplay();
  world_.WithdrawService<ReplayWatcher>(&watcher);
  ASSERT_EQ(watcher.watched.size(), 1u);
  const RunRecording& kept = watcher.watched[0];
  EXPECT_EQ(kept.map, 2);
  EXPECT_EQ(kept.ended, "complete");
  EXPECT_EQ(kept.score, run_->LastRun().score);
  ASSERT_GE(kept.events.size(), 4u);
  EXPECT_EQ(kept.events[0].action, ReplayAction::Start);
  EXPECT_EQ(kept.events[1].action, ReplayAction::Map);
  // The release came 10 frames after the press that started the charge.
  const ReplayEvent& press = kept.events[kept.events.size() - 2];
  const ReplayEvent& release = kept.events.back();
  EXPECT_EQ(press.action, ReplayAction::Press);
  EXPECT_EQ(press.flag, 1);
  EXPECT_EQ(kept.watchFrom, press.frame);
  EXPECT_EQ(release.action, ReplayAction::Release);
  EXPECT_EQ(release.frame - press.frame, 10);
  EXPECT_EQ(run_->LastReplayFile(), std::nullopt) << "a save in memory keeps no files";
}

TEST_F(WatchReplay, WithoutAWatcherTheButtonStaysHidden) {
  FinishARun();
  EXPECT_TRUE(Shown(widgets().BtnReplay));
  EXPECT_FALSE(Shown(widgets().BtnWatchReplay));
  EXPECT_TRUE(run_->LastReplay().has_value());
}

}  // namespace
}  // namespace bf
