#include "platform/net/HttpDate.h"

#include <gtest/gtest.h>

namespace bf {
namespace {

TEST(HttpDate, ReadsTheThreeFormsAsTheSameMoment) {
  const DateTime expected = DateTime::Civil(1994, 11, 6, 8, 49, 37);
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
    const auto date = ParseHttpDate(text, 2026);
    ASSERT_TRUE(date) << text;
    EXPECT_EQ(*date, expected) << text;
  }
  EXPECT_EQ(ParseHttpDate("Thu Dec 24 23:59:59 2026", 2026), DateTime::Civil(2026, 12, 24, 23, 59, 59));
}

TEST(HttpDate, TwoDigitYearIsTheLatestNotFiftyYearsAhead) {
  EXPECT_EQ(ParseHttpDate("Tuesday, 01-Jan-30 00:00:00 GMT", 2026), DateTime::Civil(2030, 1, 1));
  EXPECT_EQ(ParseHttpDate("Tuesday, 01-Jan-80 00:00:00 GMT", 2026), DateTime::Civil(1980, 1, 1));
  EXPECT_EQ(ParseHttpDate("Wednesday, 01-Jan-76 00:00:00 GMT", 2026), DateTime::Civil(2076, 1, 1));
}

TEST(HttpDate, AnythingElseIsRefused) {
  for (const char* text : {
           "",
           "Sun, 06 Nov 1994 08:49:37",          // no zone
           "Sun, 06 Nov 1994 08:49:37 UTC",      // only GMT is allowed
           "Sun, 06 Nov 1994 08:49:37 +0000",
           "Sun, 6 Nov 1994 08:49:37 GMT",       // one-digit day
           "Sun,  06 Nov 1994 08:49:37 GMT",     // two spaces
           "sun, 06 nov 1994 08:49:37 GMT",      // names are case-sensitive
           "Mon, 06 Nov 1994 08:49:37 GMT",      // 6 November 1994 was a Sunday
           "Sat, 31 Feb 2026 10:00:00 GMT",      // no such day
           "Sun, 06 Nov 1994 24:00:00 GMT",
           "Sun, 06 Nov 1994 08:49:37 GMT junk",
           "Sunday, 06 Nov 1994 08:49:37 GMT",   // the long day name belongs to the dashed form
           "Sun Nov 6 08:49:37 1994",            // the short day is padded with a space
           "1994-11-06T08:49:37Z",
       }) {
    EXPECT_FALSE(ParseHttpDate(text, 2026)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace bf
