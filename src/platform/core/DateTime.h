#pragma once
// A calendar date and time of day, to the microsecond, in the proleptic
// Gregorian calendar from the year 1 to 9999. It carries no time zone: the
// code that makes one knows whether it holds local time or UTC.
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/core/TimeSpan.h"

namespace bf {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  // 0001-01-01 00:00:00, the earliest date.
  constexpr DateTime() = default;
  // None when a field is out of range (31 April, 25:00, the year 0).
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  // For values known to be valid (constants, tests); an invalid one gives the earliest date.
  static DateTime Civil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Microsecond() const;
  DayOfWeek DayOfWeekOf() const;

  // The same day at 00:00:00.
  DateTime Date() const;
  // Whole seconds only (the fraction dropped).
  DateTime WholeSeconds() const;
  DateTime AddDays(int days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  DateTime operator+(TimeSpan span) const { return DateTime(micros_ + span.Microseconds()); }
  DateTime operator-(TimeSpan span) const { return DateTime(micros_ - span.Microseconds()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromMicroseconds(micros_ - other.micros_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t micros) : micros_(micros) {}
  // Days since 0001-01-01, and microseconds since the start of that day.
  std::int64_t DayNumber() const;
  std::int64_t TimeOfDay() const;
  std::int64_t micros_ = 0;  // since 0001-01-01 00:00:00
};

}  // namespace bf
