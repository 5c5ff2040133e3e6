/*
 * Checks calendar dates, times of day and time spans against fixed expected values. Dates are
 * built either through FromCivil, whose result tests false for impossible fields, or directly
 * through Civil, and their fields are then read back. Spans are added to dates and split into
 * signed parts.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(DateTime, CivilFieldsRoundTripAcrossMonthAndYearEnds) {
  const DateTime start = DateTime::Civil(1899, 12, 31, 23, 59, 59);
  // Dropping the time leaves 1899-12-31, so the first AddDays(1) in the loop lands on 1900-01-01.
  DateTime day = start.Date();
  int checked = 0;
  // Every day from 1900 to 2100 (leap days of 2000 included, of 1900 and 2100 not) comes back as itself.
  for (int year = 1900; year <= 2100; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int d = 1; d <= DateTime::DaysInMonth(year, month); ++d) {
        day = day.AddDays(1);
        ASSERT_EQ(day, DateTime::FromCivil(year, month, d));
        ASSERT_EQ(day.Year() * 10000 + day.Month() * 100 + day.Day(), year * 10000 + month * 100 + d);
        ++checked;
      }
    }
  }
  // 201 years of 365 days make 73365, and the 49 leap days from 1904 to 2096 bring that to 73414.
  EXPECT_EQ(checked, 73414);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ((start + TimeSpan::FromSeconds(1)), DateTime::Civil(1900, 1, 1));
}

TEST(DateTime, ImpossibleFieldsGiveNone) {
  EXPECT_FALSE(DateTime::FromCivil(2026, 2, 29));
  EXPECT_FALSE(DateTime::FromCivil(2026, 4, 31));
  EXPECT_FALSE(DateTime::FromCivil(2026, 13, 1));
  EXPECT_FALSE(DateTime::FromCivil(0, 1, 1));
  EXPECT_FALSE(DateTime::FromCivil(2026, 1, 1, 24, 0, 0));
  EXPECT_FALSE(DateTime::FromCivil(2026, 1, 1, 0, 60, 0));
  EXPECT_TRUE(DateTime::FromCivil(2024, 2, 29, 23, 59, 59));
}

TEST(DateTime, TimeOfDayWeekdayAndTruncation) {
  const DateTime t = DateTime::Civil(2026, 12, 18, 7, 5, 9) + TimeSpan::FromSeconds(0.75);
  EXPECT_EQ(t.Hour(), 7);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Microsecond(), 750000);
  EXPECT_EQ(t.WholeSeconds(), DateTime::Civil(2026, 12, 18, 7, 5, 9));
  EXPECT_EQ(t.Date(), DateTime::Civil(2026, 12, 18));
  EXPECT_EQ(t.DayOfWeekOf(), DayOfWeek::Friday);
  EXPECT_EQ(DateTime::Civil(1994, 11, 6).DayOfWeekOf(), DayOfWeek::Sunday);
  EXPECT_EQ(DateTime::Civil(2026, 12, 21).DayOfWeekOf(), DayOfWeek::Monday);
}

TEST(TimeSpan, PartsTruncateTowardZeroWithTheSpansSign) {
  // The 62.9 seconds carry one minute and leave 2.9, which reads as 2 because the fraction is cut,
  // not rounded.
  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(5) + TimeSpan::FromSeconds(62.9);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 5);
  EXPECT_EQ(span.Minutes(), 1);
  EXPECT_EQ(span.Seconds(), 2);
  // -90.5 seconds split into -1 minute and -30.5 seconds; rounding down instead would give -2
  // minutes.
  const TimeSpan back = TimeSpan::FromSeconds(-90.5);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -30);
  EXPECT_DOUBLE_EQ(back.TotalSeconds(), -90.5);
}

}  // namespace
}  // namespace bf
