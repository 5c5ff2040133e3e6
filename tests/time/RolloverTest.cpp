/*
 * Checks the decisions taken when the clock starts: whether a new day or week has begun since the
 * stored dates, and which retention day is reported. The tests put dates in the store, launch, and
 * then read the flags, the store and the values handed to the bridge. Order matters: stored dates
 * must be in place before the launch, the decision then holds for the whole session, and a bridge
 * that is not ready holds it back.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "time/ClockKeys.h"
#include "time/ClockWorld.h"
#include "time/MyTime.h"

namespace bf {
namespace {

using test::ClockWorld;

TEST(Rollover, NewDayIsALaterCalendarDate) {
  struct Case {
    const char* stored;
    DateTime now;
    bool newDay;
  };
  // Whole dates are compared, not elapsed hours or day numbers. Two minutes across midnight make a
  // new day while 13 hours within one date do not, and 31 January to 1 February counts although
  // the day number falls.
  const Case cases[] = {
      {"31/12/2026 23:59:00", DateTime::Civil(2027, 1, 1, 0, 1, 0), true},
      {"18/12/2026 10:00:00", DateTime::Civil(2026, 12, 18, 23, 0, 0), false},
      {"31/01/2026 10:00:00", DateTime::Civil(2026, 2, 1, 0, 0, 0), true},
      {"19/12/2026 10:00:00", DateTime::Civil(2026, 12, 18, 23, 0, 0), false},  // a clock set back never counts
      {"18/12/2027 10:00:00", DateTime::Civil(2026, 12, 25, 10, 0, 0), false},
  };
  for (const Case& c : cases) {
    ClockWorld w(c.now);
    w.store->SetString(keys::kFirstLoginDay, c.stored);
    MyTime& clock = w.Launch();
    ASSERT_TRUE(clock.isDoneStart());
    EXPECT_EQ(clock.isFirstLoginNewDay(), c.newDay) << c.stored;
    // Without a new day the stored text stays untouched, even when it lies in the future.
    EXPECT_EQ(w.store->GetString(keys::kFirstLoginDay), c.newDay ? clock.GetCurrentTimeStr() : c.stored) << c.stored;
  }
}

TEST(Rollover, FirstLaunchStartsDayWeekAndRetention) {
  ClockWorld w(DateTime::Civil(2026, 12, 16, 10, 30, 0));  // a Wednesday
  MyTime& clock = w.Launch();
  EXPECT_TRUE(clock.isFirstLoginNewDay());
  EXPECT_TRUE(clock.isFirstLoginNewWeek());
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginDay), "16/12/2026 10:30:00");
  // The first week is stored at midnight, unlike the day, so its turn comes on Monday at 00:00
  // whatever the hour of the first launch.
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginWeek), "16/12/2026 00:00:00");
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginGameDay), "16/12/2026 10:30:00");
  // The default of -1 tells a missing value from the expected 0.
  EXPECT_EQ(w.store->GetInt(keys::kRetention, -1), 0);
  EXPECT_EQ(w.bridge.retentionDays, std::vector<std::string>{"0"});
}

TEST(Rollover, WeekTurnsOnTheNextMondayAtTheStoredTimeOfDay) {
  struct Case {
    const char* stored;
    DateTime now;
    bool newWeek;
  };
  // The week ends on the first Monday after the stored date, at the stored time of day. From
  // Tuesday the 22nd at 15:00 that is Monday the 28th at 15:00, so 10:00 that morning is too
  // early. A stored Monday looks seven days ahead, not zero.
  const Case cases[] = {
      {"16/12/2026 00:00:00", DateTime::Civil(2026, 12, 20, 23, 59, 59), false},  // Wednesday, then Sunday night
      {"16/12/2026 00:00:00", DateTime::Civil(2026, 12, 21, 0, 0, 0), true},      // the Monday
      {"22/12/2026 15:00:00", DateTime::Civil(2026, 12, 28, 10, 0, 0), false},    // Tuesday 15:00, Monday 10:00
      {"22/12/2026 15:00:00", DateTime::Civil(2026, 12, 28, 15, 0, 0), true},
      {"21/12/2026 09:00:00", DateTime::Civil(2026, 12, 27, 9, 0, 0), false},     // a Monday waits a full week
      {"21/12/2026 09:00:00", DateTime::Civil(2026, 12, 28, 9, 0, 0), true},
  };
  for (const Case& c : cases) {
    ClockWorld w(c.now);
    w.store->SetString(keys::kFirstLoginWeek, c.stored);
    test::LogCapture log(test::LogCapture::From::Info);
    MyTime& clock = w.Launch();
    EXPECT_EQ(clock.isFirstLoginNewWeek(), c.newWeek) << c.stored << " at " << MyTime::GetStrTime(c.now);
    EXPECT_EQ(log.Count("New Week!!"), c.newWeek ? 1 : 0) << c.stored;
    // A later week starts at the time of the launch that turned it.
    EXPECT_EQ(w.store->GetString(keys::kFirstLoginWeek), c.newWeek ? MyTime::GetStrTime(c.now) : c.stored);
  }
}

TEST(Rollover, RetentionCountsStartedDays) {
  struct Case {
    double daysSinceFirst;
    int expected;
  };
  // Elapsed days are rounded up: exactly 1.0 stays 1, while 1.01 already gives 2 and 30.25 gives
  // 31.
  for (const Case& c : {Case{0.5, 1}, Case{1.0, 1}, Case{1.01, 2}, Case{2.0, 2}, Case{30.25, 31}}) {
    const DateTime first = DateTime::Civil(2026, 12, 1, 8, 0, 0);
    ClockWorld w(first + TimeSpan::FromSeconds(c.daysSinceFirst * 86400.0));
    w.store->SetInt(keys::kRetention, 0);
    w.store->SetString(keys::kFirstLoginGameDay, MyTime::GetStrTime(first));
    // Retention is only counted on a new day, so an older login date is needed for this launch to
    // qualify.
    w.store->SetString(keys::kFirstLoginDay, "01/11/2026 08:00:00");
    w.Launch();
    EXPECT_EQ(w.store->GetInt(keys::kRetention, -1), c.expected) << c.daysSinceFirst;
    EXPECT_EQ(w.bridge.retentionDays, std::vector<std::string>{std::to_string(c.expected)}) << c.daysSinceFirst;
  }
}

TEST(Rollover, OneDecisionPerLaunchAndRetentionOnlyOnANewDay) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 23, 59, 0));
  MyTime& first = w.Launch();
  ASSERT_TRUE(first.isFirstLoginNewDay());
  w.Run(120.0);  // past midnight while playing
  EXPECT_TRUE(first.isFirstLoginNewDay());

  // Playing past midnight neither changed the flag nor rewrote the stored day, which is still the
  // 18th, so this launch gets its new day.
  MyTime& sameDay = w.Relaunch(DateTime::Civil(2026, 12, 19, 0, 0, 30));
  EXPECT_TRUE(sameDay.isFirstLoginNewDay());
  MyTime& again = w.Relaunch(DateTime::Civil(2026, 12, 19, 18, 0, 0));
  EXPECT_FALSE(again.isFirstLoginNewDay());
  // The second launch comes only 90 seconds after the first, yet that started day counts as 1. The
  // third falls on the same date and reports nothing.
  EXPECT_EQ(w.bridge.retentionDays, (std::vector<std::string>{"0", "1"}));
}

TEST(Rollover, DamagedDatesGiveNoNewDayNowButDoNextTime) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  w.store->SetString(keys::kFirstLoginDay, "not a date");
  w.store->SetString(keys::kFirstLoginWeek, "18.12.2026");
  test::LogCapture log;
  MyTime& clock = w.Launch();
  // Unreadable text is read as the current time, which is neither a later day nor a later week.
  EXPECT_FALSE(clock.isFirstLoginNewDay());
  EXPECT_FALSE(clock.isFirstLoginNewWeek());
  EXPECT_EQ(log.Count("Không thể Parse string time(not a date)"), 1);
  // The damaged text has been replaced with the current date, which lets the launch on the next
  // day compare normally.
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginDay), "18/12/2026 10:00:00");
  EXPECT_TRUE(w.Relaunch(DateTime::Civil(2026, 12, 19, 9, 0, 0)).isFirstLoginNewDay());
}

TEST(Rollover, WaitsForTheServicesBridge) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  w.bridge.ready = false;
  MyTime& clock = w.Launch();
  w.Run(1.0);
  EXPECT_FALSE(clock.isDoneStart());
  // Nothing may be stored while waiting; a date written early would make the later decision see
  // the same day and lose the new one.
  EXPECT_FALSE(w.store->HasKey(keys::kFirstLoginDay));
  w.bridge.ready = true;
  w.Run(0.1);
  EXPECT_TRUE(clock.isDoneStart());
  EXPECT_TRUE(clock.isFirstLoginNewDay());
}

TEST(Rollover, WithoutABridgeTheClockStartsAtOnce) {
  // This world is built by hand because ClockWorld brings a bridge along; with none to wait for, a
  // single tick completes the start.
  World world;
  DeviceClock::Use(world, std::make_unique<PresetDeviceClock>(DateTime::Civil(2026, 12, 18), 0, world.time()));
  MyTime* clock = world.CreateGameObject("MyTime")->AddComponent<MyTime>();
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(clock->isDoneStart());
  EXPECT_TRUE(clock->isFirstLoginNewDay());
}

}  // namespace
}  // namespace bf
