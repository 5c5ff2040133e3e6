/*
 * Checks a clock that starts from the device's local time and then advances with the running
 * counter, so later changes to the device time leave it alone. It also turns text into dates,
 * compares spans, compensates for a changed zone and picks host names from the configured
 * addresses. Each test builds a world with a preset date and launches the clock in it before
 * asking anything; several also write or read the world's store.
 */
#include "time/MyTime.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "time/ClockKeys.h"
#include "time/ClockWorld.h"

namespace bf {
namespace {

using test::ClockWorld;

TEST(MyTime, RunsOnTheRealTimeCounterInWholeSeconds) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 7, 5, 9));
  MyTime& clock = w.Launch();
  EXPECT_EQ(clock.GetCurrentTimeStr(), "18/12/2026 07:05:09");
  w.Run(2.5);
  // 2.5 seconds after 07:05:09 reads as 07:05:11, since the half second is cut off.
  EXPECT_EQ(clock.GetCurrentTime(), DateTime::Civil(2026, 12, 18, 7, 5, 11));
  w.device->PassTime(86400.0);
  // With true the time of day is dropped: the clock stands at 07:05:11 on the 19th and the text
  // shows midnight of that day.
  EXPECT_EQ(clock.GetCurrentTimeStr(true), "19/12/2026 00:00:00");
  // Moving the device clock does not move the game clock.
  w.device->SetLocal(DateTime::Civil(2030, 1, 1));
  EXPECT_EQ(clock.GetCurrentTime().Year(), 2026);
}

TEST(MyTime, OneClockPerWorld) {
  ClockWorld w(DateTime::Civil(2026, 12, 18));
  MyTime& first = w.Launch();
  GameObject* second = w.world.CreateGameObject("Clock2");
  second->AddComponent<MyTime>();
  w.Run(0.1);
  EXPECT_EQ(w.world.GetService<MyTime>(), &first);
  // The later clock gives way together with its whole game object, and the first one stays
  // registered as the service.
  EXPECT_EQ(w.world.FindRoot("Clock2"), nullptr);

  ClockWorld other(DateTime::Civil(2030, 6, 1));
  // The service belongs to its world, so a clock launched in one world is not visible from
  // another.
  EXPECT_EQ(other.world.GetService<MyTime>(), nullptr);
}

TEST(MyTime, UnreadableTextGivesTheClockWithAWarning) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  MyTime& clock = w.Launch();
  test::LogCapture log;
  EXPECT_EQ(clock.GetTime("24/12/2026 18:30:00"), DateTime::Civil(2026, 12, 24, 18, 30, 0));
  EXPECT_EQ(clock.GetTime("24 12 2026", "dd MM yyyy"), DateTime::Civil(2026, 12, 24));
  EXPECT_EQ(log.Lines().size(), 0u);
  // This text does not fit the default format, so the caller gets the current time and a warning,
  // not an error value.
  EXPECT_EQ(clock.GetTime("2026-12-24"), clock.GetCurrentTime());
  EXPECT_EQ(log.Count("Không thể Parse string time(2026-12-24) nên sẽ return currentTime!"), 1);
  EXPECT_EQ(MyTime::GetStrTime(DateTime::Civil(2026, 1, 2, 3, 4, 5)), "02/01/2026 03:04:05");
  EXPECT_EQ(MyTime::GetStrTime(DateTime::Civil(2026, 12, 24), "MMMM"), "December");
}

TEST(MyTime, FinishTimeCountsWholeSpans) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 10, 0, 0));
  MyTime& clock = w.Launch();
  const DateTime start = DateTime::Civil(2026, 12, 18, 9, 59, 0);
  test::LogCapture log(test::LogCapture::From::Info);
  // The clock shows 10:00:00, exactly 60 seconds after the start. The limit is inclusive: a span
  // of 60 has finished, one of 61 has not.
  EXPECT_TRUE(clock.CheckFinishTime(start, 60));
  EXPECT_FALSE(clock.CheckFinishTime(start, 61));
  EXPECT_TRUE(MyTime::CheckFinishTime(start, start.AddSeconds(30), 30));
  // The end lies 30 seconds before the start, and a negative elapsed time does not finish even a
  // span of zero.
  EXPECT_FALSE(MyTime::CheckFinishTime(start.AddSeconds(30), start, 0));
  EXPECT_EQ(log.Count("Finish!!"), 2);
}

TEST(MyTime, TimeZoneCompensationInSignedMinutes) {
  struct Case {
    const char* stored;  // nullptr: nothing stored yet
    int currentMinutes;
    int expected;
    const char* storedAfter;
  };
  // The result is the stored offset minus the current one, in minutes: +07:00 is 420, and at
  // +09:00 (540) that gives -120. The sign covers the minutes too, so -05:30 is -330.
  const Case cases[] = {
      {nullptr, 7 * 60, 0, "+07:00"},
      {"+07:00", 7 * 60, 0, "+07:00"},
      {"+07:00", 9 * 60, -120, "+07:00"},
      {"+05:30", 5 * 60, 30, "+05:30"},
      {"-05:30", 0, -330, "-05:30"},
      {"-03:00", -(3 * 60 + 30), 30, "-03:00"},
      {"7", 9 * 60, 0, "+09:00"},  // damaged: the current zone takes its place
  };
  for (const Case& c : cases) {
    ClockWorld w(DateTime::Civil(2026, 12, 18), c.currentMinutes);
    MyTime& clock = w.Launch();
    // Launching stores the current zone, so the case's value has to be written, or the key
    // deleted, after the launch.
    if (c.stored) {
      w.store->SetString(keys::kTimeZone, c.stored);
    } else {
      w.store->DeleteKey(keys::kTimeZone);
    }
    EXPECT_EQ(clock.BuTruChechLechMuiGio(), c.expected) << (c.stored ? c.stored : "none");
    EXPECT_EQ(w.store->GetString(keys::kTimeZone), c.storedAfter) << (c.stored ? c.stored : "none");
  }
}

TEST(MyTime, FirstLaunchStoresItsZone) {
  ClockWorld w(DateTime::Civil(2026, 12, 18), -(4 * 60 + 30));
  w.Launch();
  EXPECT_EQ(w.store->GetString(keys::kTimeZone), "-04:30");
}

TEST(MyTime, HostNamesComeFromTheAddressesInTurn) {
  ClockWorld w(DateTime::Civil(2026, 12, 18), 420,
               {{"urls", {"https://one.example", "https://two.example/x", "https://three.example", "https://four.example",
                          "https://five.example"}}});
  MyTime& clock = w.Launch();
  EXPECT_EQ(clock.GetHostNameOrAddress(0), "one.example");
  // Only the scheme in front is removed; a path after the host stays.
  EXPECT_EQ(clock.GetHostNameOrAddress(1), "two.example/x");
  // The index wraps around the five addresses in both directions: 7 leaves 2, the third one, and
  // -1 gives the last.
  EXPECT_EQ(clock.GetHostNameOrAddress(7), "three.example");
  EXPECT_EQ(clock.GetHostNameOrAddress(-1), "five.example");
}

TEST(MyTime, IdleRewardSpanNeedsAReadableDate) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 12, 0, 0));
  MyTime& clock = w.Launch();
  test::LogCapture log;
  EXPECT_EQ(clock.TimeClaimRewardsAfkToNow(), TimeSpan::MinValue());
  w.store->SetString(keys::kTimeClaimRewardsAFK, "yesterday");
  EXPECT_EQ(clock.TimeClaimRewardsAfkToNow(), TimeSpan::MinValue());
  // The missing date and the unreadable one each log an error and return the smallest span, which
  // callers can tell from a real waiting time.
  EXPECT_EQ(log.Count("====Error: "), 2);
  w.store->SetString(keys::kTimeClaimRewardsAFK, "18/12/2026 09:30:00");
  EXPECT_EQ(clock.TimeClaimRewardsAfkToNow(), TimeSpan::FromMinutes(150));
}

TEST(MyTime, TimeAgoAgainstTheClockOrUtc) {
  ClockWorld w(DateTime::Civil(2026, 12, 18, 12, 0, 0), 7 * 60);
  MyTime& clock = w.Launch();
  const DateTime now = clock.GetCurrentTime();
  // Seconds are cut, not rounded, so 59.9 does not become a minute.
  EXPECT_EQ(clock.AsTimeAgo(now - TimeSpan::FromSeconds(59.9), false), "59 sec ago");
  EXPECT_EQ(clock.AsTimeAgo(now - TimeSpan::FromMinutes(61), false), "1 h 1 min ago");
  // With true the date is compared with UTC: 12:00 at +07:00 is 05:00 UTC, half an hour after
  // 04:30.
  EXPECT_EQ(clock.AsTimeAgo(DateTime::Civil(2026, 12, 18, 4, 30, 0), true), "30 min 0 sec ago");
}

}  // namespace
}  // namespace bf
