/*
 * Pins the exact text of three duration formatters: a time span shown by a format and two flags,
 * an age in words, and a number of seconds as a clock string. The tests walk tables of input and
 * expected text, so a change in rounding, padding or choice of units shows up as one failing row.
 */
#include "time/TimeText.h"

#include <gtest/gtest.h>

#include "time/TimeFormats.h"

namespace bf {
namespace {

using namespace TimeFormats;

TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }

TEST(DisplayTime, FormatFollowsTheSpanAndTheFlags) {
  const TimeSpan dayAndFive = TimeSpan::FromDays(1) + TimeSpan::FromHours(5);
  struct Case {
    TimeSpan span;
    std::string format;
    bool autoNext;
    bool minMS;
    std::string expected;
  };
  // With autoNext on, size can override the format: a day and five hours becomes 1d 05h. With it
  // off, whole days are dropped (1 day 2 h reads 02:00:00) and fractions are cut, so 0.9 s shows
  // as zero.
  const Case cases[] = {
      {Seconds(90), formatTimeSpanHMS, true, true, "01:30"},
      {Seconds(3700), formatTimeSpanHMS, true, true, "01:01:40"},
      {dayAndFive, formatTimeSpanHMS, true, true, "1d 05h"},
      {Seconds(90), formatTimeSpanHMS, true, false, "00:01:30"},  // minutes only with isMinFormatMS
      {Seconds(90), formatTimeSpanMS, true, false, "01:30"},
      {Seconds(90), formatTimeSpan, true, false, "00:01:30"},     // any other format: hours, minutes, seconds
      {Seconds(90), "", false, false, "00:01:30"},
      {Seconds(90), formatTimeSpanHM, false, false, "00h 01m"},
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2), formatTimeSpanHMS, false, false, "02:00:00"},
      {Seconds(0.9), formatTimeSpanHMS, false, false, "00:00:00"},
      {Seconds(-5), formatTimeSpanHMS, false, false, "00:00:00"},
      {Seconds(-5), formatTimeSpanHMS, true, true, "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayTime(c.span, c.format, c.autoNext, c.minMS), c.expected)
        << c.span.TotalSeconds() << " s in '" << c.format << "' auto=" << c.autoNext << " minMS=" << c.minMS;
  }
}

TEST(TimeAgo, UsesTheLargestUnitsThatFit) {
  struct Case {
    TimeSpan ago;
    const char* expected;
  };
  // 59.9 s is cut to 59, not rounded up to a minute.
  for (const Case& c : {Case{Seconds(59.9), "59 sec ago"}, Case{Seconds(60), "1 min 0 sec ago"},
                        Case{Seconds(192), "3 min 12 sec ago"}, Case{TimeSpan::FromMinutes(61), "1 h 1 min ago"},
                        Case{TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + Seconds(30), "2 d 5 h ago"}}) {
    EXPECT_EQ(TimeAgoText(c.ago), c.expected);
  }
}

TEST(HoursMinutesSeconds, RoundsHalfToEvenAndDropsZeroHours) {
  struct Case {
    double seconds;
    const char* expected;
  };
  // Rounding comes before the split into units, so 59.5 s becomes 60 and carries to 01:00. Hours
  // do not wrap at a day: 97205 = 27 x 3600 + 5.
  for (const Case& c : {Case{59.5, "01:00"}, Case{0.5, "00:00"}, Case{1.5, "00:02"}, Case{2.5, "00:02"},
                        Case{123, "02:03"}, Case{3723, "1:02:03"}, Case{97205, "27:00:05"}, Case{-3, "00:00"}}) {
    EXPECT_EQ(hhh_mm_ss(c.seconds), c.expected) << c.seconds;
  }
}

}  // namespace
}  // namespace bf
