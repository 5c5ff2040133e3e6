/*
 * Checks the conversion from solar to lunar dates, from the arithmetic helpers and Julian day
 * numbers up to single dates, the month table of a year and a walk through two centuries. Fixed
 * dates pin the result, while the walk compares a day only with the one before it and so needs no
 * table of expected dates.
 */
#include "time/LunarCalendar.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"

namespace bf::lunar {
namespace {

TEST(Lunar, ModuloGivesTwelveForZero) {
  EXPECT_EQ(MOD(12, 12), 12);
  EXPECT_EQ(MOD(13, 12), 1);
  EXPECT_EQ(MOD(11, 12), 11);
  EXPECT_EQ(MOD(24, 12), 12);
  // Negative input follows floor rules: -1 wraps to 11, and -0.5 goes down to -1 where a plain
  // cast would give 0.
  EXPECT_EQ(MOD(-1, 12), 11);
  EXPECT_EQ(INT(-0.5), -1);
}

TEST(Lunar, JulianDaysTruncateEveryQuotient) {
  struct Case {
    int d, m, y;
    double jd;
  };
  // Julian days begin at noon, so a midnight ends in .5. The two dates of October 1582 are one day
  // apart (2299159.5 and 2299160.5), because the Gregorian calendar skipped the 5th to the 14th.
  for (const Case& c : {Case{1, 3, 1900, 2415079.5}, Case{1, 3, 2100, 2488128.5}, Case{1, 1, 2000, 2451544.5},
                        Case{4, 10, 1582, 2299159.5}, Case{15, 10, 1582, 2299160.5}}) {
    EXPECT_DOUBLE_EQ(SolarToJD(c.d, c.m, c.y), c.jd) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_EQ(SolarFromJD(c.jd), (SolarDate{c.d, c.m, c.y}));
  }
}

TEST(Lunar, KnownDatesOf2023) {
  EXPECT_EQ(Solar2Lunar(1, 1, 2023), (LunarDate{10, 12, 2022, 0}));
  EXPECT_EQ(Solar2Lunar(22, 1, 2023), (LunarDate{1, 1, 2023, 0}));
  EXPECT_EQ(Solar2Lunar(21, 1, 2023), (LunarDate{30, 12, 2022, 0}));
  // The last field marks a leap month: this day opens the second month for the second time.
  EXPECT_EQ(Solar2Lunar(22, 3, 2023), (LunarDate{1, 2, 2023, 1}));
}

TEST(Lunar, Year2023HasALeapSecondMonth) {
  const std::vector<MonthStart> year = LunarYear(2023);
  // The table runs from one eleventh month to the next with both ends included, which makes 13
  // entries, or 14 when a leap month is inserted.
  ASSERT_EQ(year.size(), 14u);
  int leapMonths = 0;
  for (std::size_t i = 0; i < year.size(); ++i) {
    if (year[i].leap == 0) continue;
    ++leapMonths;
    ASSERT_GT(i, 0u);
    const MonthStart& regular = year[i - 1];
    EXPECT_EQ(regular.lunarMonth, 2);
    EXPECT_EQ((SolarDate{regular.day, regular.month, regular.year}), (SolarDate{20, 2, 2023}));
    EXPECT_EQ(year[i].lunarMonth, 2);
    EXPECT_EQ((SolarDate{year[i].day, year[i].month, year[i].year}), (SolarDate{22, 3, 2023}));
    EXPECT_EQ(year[i + 1].lunarMonth, 3);
  }
  EXPECT_EQ(leapMonths, 1);
  EXPECT_EQ(year.front().lunarMonth, 11);
  EXPECT_EQ(year.back().lunarMonth, 11);
  EXPECT_EQ(LunarYear(2022).size(), 13u);
}

// Every day from 1900 to 2100 converts; lunar days count up by one from 1 to
// 29 or 30, and the month, year and leap flag change only where a day 1 begins.
TEST(Lunar, EveryDayOfTwoCenturiesStepsByOne) {
  DateTime day = DateTime::Civil(1900, 1, 1);
  LunarDate previous = Solar2Lunar(1, 1, 1900);
  int monthStarts = 0;
  int leapMonths = 0;
  for (day = day.AddDays(1); day.Year() <= 2100; day = day.AddDays(1)) {
    const LunarDate lunar = Solar2Lunar(day.Day(), day.Month(), day.Year());
    const std::string where = std::to_string(day.Day()) + "/" + std::to_string(day.Month()) + "/" + std::to_string(day.Year());
    ASSERT_GE(lunar.month, 1) << where;
    ASSERT_LE(lunar.month, 12) << where;
    if (lunar.day == 1) {
      ASSERT_TRUE(previous.day == 29 || previous.day == 30) << where << " follows day " << previous.day;
      // The remainder takes month 12 to 1, while month 5 goes to 6.
      const bool nextMonth = lunar.month == previous.month % 12 + 1 && lunar.leap == 0;
      // A leap month repeats the number of the regular month before it, and two leap months may
      // not follow each other.
      const bool leapRepeat = lunar.month == previous.month && lunar.leap == 1 && previous.leap == 0;
      ASSERT_TRUE(nextMonth || leapRepeat) << where << ": month " << previous.month << " then " << lunar.month;
      // The year rises only with the regular first month; a leap repeat of month 1 would stay in
      // the same year.
      ASSERT_EQ(lunar.year, previous.year + (lunar.month == 1 && lunar.leap == 0 ? 1 : 0)) << where;
      ++monthStarts;
      leapMonths += lunar.leap;
    } else {
      ASSERT_EQ(lunar.day, previous.day + 1) << where;
      ASSERT_EQ(lunar.month, previous.month) << where;
      ASSERT_EQ(lunar.year, previous.year) << where;
      ASSERT_EQ(lunar.leap, previous.leap) << where;
    }
    previous = lunar;
  }
  // 201 years hold about 2486 lunar months, some 74 of them leap months.
  EXPECT_NEAR(monthStarts, 2486, 2);
  EXPECT_NEAR(leapMonths, 74, 2);
}

}  // namespace
}  // namespace bf::lunar
