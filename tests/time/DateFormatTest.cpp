/*
 * Checks both directions between dates and text: dates and spans written with named formats, then
 * text read back. Reading is strict, so a dropped zero, another separator or a trailing space
 * yields no value instead of a near match.
 */
#include "time/DateFormat.h"

#include <gtest/gtest.h>

#include "time/TimeFormats.h"

namespace bf {
namespace {

using namespace TimeFormats;

TEST(DateFormat, EveryFormatOfTheClockWritesItsExample) {
  const DateTime date = DateTime::Civil(2026, 12, 18, 7, 5, 9);
  const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5);
  struct Case {
    const char* format;
    std::string expected;
  };
  for (const Case& c : {Case{format, "18/12/2026 07:05:09"}, Case{formatShortDateDayMonthYear, "18 12 2026"},
                        Case{formatMonthFull, "December"}, Case{formatShortDate, "Dec 18"},
                        Case{formatShortDayYear, "12 2026"}}) {
    EXPECT_EQ(FormatDate(date, c.format), c.expected) << c.format;
  }
  // Parts a format leaves out are dropped, not carried over: the two days do not turn 03:04:05
  // into 51:04:05.
  for (const Case& c : {Case{formatTimeSpan, "2d,03:04:05"}, Case{formatTimeSpanDayHour, "2d 03h"},
                        Case{formatTimeSpanMS, "04:05"}, Case{formatTimeSpanHMS, "03:04:05"},
                        Case{formatTimeSpanHM, "03h 04m"}}) {
    EXPECT_EQ(FormatTimeSpan(span, c.format), c.expected) << c.format;
  }
  EXPECT_EQ(FormatDate(DateTime::Civil(2026, 3, 5), formatShortDate), "Mar 5");
}

TEST(DateFormat, StoredDatesReadBackOnlyWhenWrittenExactly) {
  EXPECT_EQ(ParseDate("18/12/2026 07:05:09", format), DateTime::Civil(2026, 12, 18, 7, 5, 9));
  EXPECT_EQ(ParseDate("29/02/2024 23:59:59", format), DateTime::Civil(2024, 2, 29, 23, 59, 59));
  // Besides wrong shapes, the list holds well-formed text with impossible values: 2026 has no 29
  // February, and hour 24 and month 13 are out of range.
  for (const char* text : {"", "8/12/2026 07:05:09", "18/12/2026 7:05:09", "18/12/2026 07:05", "18-12-2026 07:05:09",
                           "18/12/2026 07:05:09 ", "29/02/2026 10:00:00", "18/13/2026 10:00:00",
                           "18/12/2026 24:00:00", "12/18/2026 07:05:09 PM", "garbage"}) {
    EXPECT_FALSE(ParseDate(text, format)) << '"' << text << '"';
  }
  // This format carries no year, so the result falls in year 1.
  EXPECT_EQ(ParseDate("Dec 18", formatShortDate), DateTime::Civil(1, 12, 18));
}

}  // namespace
}  // namespace bf
