/*
 * Converts between calendar fields and one signed count of microseconds since 0001-01-01 00:00:00.
 * The count splits into a day number and a time of day; the standard calendar types turn the day
 * number into year, month, day and weekday, and plain division gives the clock fields. Those types
 * count days from 1970, so each crossing between the two shifts by kDaysToUnixEpoch.
 */
#include "platform/core/DateTime.h"

#include <chrono>

namespace bf {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the epoch of the standard calendar types.
const std::int64_t kDaysToUnixEpoch =
    -chr::sys_days(chr::year(1) / chr::January / 1).time_since_epoch().count();

// Day 0 is 0001-01-01 and day 719162 is 1970-01-01, where the shifted count reaches zero.
chr::year_month_day CivilOf(std::int64_t dayNumber) {
  return chr::year_month_day(chr::sys_days(chr::days(dayNumber - kDaysToUnixEpoch)));
}

// Floor division, so times of day stay positive for every date.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // The day is checked against the real length of its month, so 29 February passes for 2024 but
  // not for 2023.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const chr::sys_days date = chr::year(year) / chr::month(static_cast<unsigned>(month)) /
                             chr::day(static_cast<unsigned>(day));
  const std::int64_t dayNumber = date.time_since_epoch().count() + kDaysToUnixEpoch;
  return DateTime(dayNumber * TimeSpan::kMicrosPerDay + hour * TimeSpan::kMicrosPerHour +
                  minute * TimeSpan::kMicrosPerMinute + second * TimeSpan::kMicrosPerSecond);
}

DateTime DateTime::Civil(int year, int month, int day, int hour, int minute, int second) {
  return FromCivil(year, month, day, hour, minute, second).value_or(DateTime());
}

bool DateTime::IsLeapYear(int year) { return chr::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto last = chr::year(year) / chr::month(static_cast<unsigned>(month)) / chr::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Subtracting a span can take the count below zero. One microsecond before the earliest date is
// then day -1, not day 0, and TimeOfDay gives the last microsecond of that day.
std::int64_t DateTime::DayNumber() const { return FloorDiv(micros_, TimeSpan::kMicrosPerDay); }

int DateTime::Year() const { return static_cast<int>(CivilOf(DayNumber()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(DayNumber()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(DayNumber()).day())); }

std::int64_t DateTime::TimeOfDay() const { return micros_ - DayNumber() * TimeSpan::kMicrosPerDay; }

int DateTime::Hour() const { return static_cast<int>(TimeOfDay() / TimeSpan::kMicrosPerHour); }
// Whole minutes since midnight, less the full hours: 01:30 is 90 minutes, and 90 % 60 leaves 30.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay() / TimeSpan::kMicrosPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay() / TimeSpan::kMicrosPerSecond % 60); }
int DateTime::Microsecond() const { return static_cast<int>(TimeOfDay() % TimeSpan::kMicrosPerSecond); }

DayOfWeek DateTime::DayOfWeekOf() const {
  const chr::weekday weekday{chr::sys_days(chr::days(DayNumber() - kDaysToUnixEpoch))};
  // c_encoding counts from Sunday as 0, so the cast relies on DayOfWeek keeping its order from
  // Sunday to Saturday.
  return static_cast<DayOfWeek>(weekday.c_encoding());
}

DateTime DateTime::Date() const { return DateTime(DayNumber() * TimeSpan::kMicrosPerDay); }

// Microsecond is never negative, so this moves to the start of the second for counts below zero
// too.
DateTime DateTime::WholeSeconds() const { return DateTime(micros_ - Microsecond()); }

}  // namespace bf
