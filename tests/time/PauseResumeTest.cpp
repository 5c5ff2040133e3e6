/*
 * Checks how an offline clock handles the app going to the background and coming back. A resume
 * opens a settle period of 1.5 seconds in which the clock still reports itself paused, and that
 * period is added to the background time in the pause total.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "time/ClockWorld.h"
#include "time/MyTime.h"

namespace bf {
namespace {

using test::ClockWorld;

constexpr char kMovedClockLine[] = "Phát hiện hack time bằng cách chỉnh setting!";

TEST(PauseResume, OfflineResumeSettlesForOneAndAHalfSeconds) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  MyTime& clock = w.Launch();
  w.Run(1.0);
  const DateTime before = clock.GetCurrentTime();
  w.Background(10.0);
  EXPECT_TRUE(clock.isPauseApp());
  w.Run(1.4);
  EXPECT_TRUE(clock.isPauseApp());
  w.Run(0.2);
  EXPECT_FALSE(clock.isPauseApp());
  EXPECT_NEAR(clock.timePauseApp(), 11.5, 0.05);
  // The counter ran in the background, so the clock did too.
  EXPECT_NEAR((clock.GetCurrentTime() - before).TotalSeconds(), 11.6, 1.0);
}

TEST(PauseResume, OfflineResumeReportsAMovedDeviceClockAndNothingElse) {
  // The moved clock is reported beyond 60 seconds in either direction, so 59 stays silent and an
  // hour back does not.
  for (const double moved : {0.0, 59.0, 61.0, -3600.0}) {
    ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
    MyTime& clock = w.Launch();
    const DateTime shown = clock.GetCurrentTime();
    test::LogCapture log;
    w.world.SetPaused(true);
    // Only the device's wall time jumps here, so the game clock should advance by no more than the
    // following run.
    w.device->SetLocal(w.device->LocalNow() + TimeSpan::FromSeconds(moved));
    w.world.SetPaused(false);
    w.Run(2.0);
    EXPECT_EQ(log.Count(kMovedClockLine), std::abs(moved) > 60.0 ? 1 : 0) << moved;
    EXPECT_NEAR((clock.GetCurrentTime() - shown).TotalSeconds(), 2.0, 1.0) << moved;
  }
}

TEST(PauseResume, OnlyAResumeAfterAPauseCounts) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  MyTime& clock = w.Launch();
  w.world.SetPaused(false);  // an engine may say "resumed" at launch
  EXPECT_FALSE(clock.isPauseApp());
  w.Background(4.0);
  EXPECT_TRUE(clock.isPauseApp());
  w.Run(2.0);
  // The resume at launch adds nothing: 4 seconds away plus 1.5 of settling.
  EXPECT_NEAR(clock.timePauseApp(), 5.5, 0.05);
}

TEST(PauseResume, APauseDuringTheSettleStartsItAgain) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  MyTime& clock = w.Launch();
  w.Background(3.0);
  w.Run(0.5);
  w.Background(6.0);
  w.Run(1.6);
  EXPECT_FALSE(clock.isPauseApp());
  // The second pause replaces the first: 6 + 1.5, without the earlier 3 seconds.
  EXPECT_NEAR(clock.timePauseApp(), 7.5, 0.05);
}

}  // namespace
}  // namespace bf
