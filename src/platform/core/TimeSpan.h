#pragma once
// A length of time, to the microsecond, that may be negative. Its parts
// (Days, Hours, Minutes, Seconds) are the whole units of the span, each
// within the next larger unit and truncated toward zero, so a span of
// -90 s has Minutes -1 and Seconds -30.
#include <compare>
#include <cstdint>
#include <limits>

namespace bf {

class TimeSpan {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
  static constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
  static constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
  static constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMicroseconds(std::int64_t micros) { return TimeSpan(micros); }
  // Rounded to the nearest microsecond.
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan(minutes * kMicrosPerMinute); }
  static constexpr TimeSpan FromHours(std::int64_t hours) { return TimeSpan(hours * kMicrosPerHour); }
  static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * kMicrosPerDay); }
  // The most negative span there is, the answer for "no such span".
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

  constexpr std::int64_t Microseconds() const { return micros_; }
  double TotalSeconds() const { return static_cast<double>(micros_) / kMicrosPerSecond; }
  double TotalMinutes() const { return static_cast<double>(micros_) / kMicrosPerMinute; }
  double TotalHours() const { return static_cast<double>(micros_) / kMicrosPerHour; }
  double TotalDays() const { return static_cast<double>(micros_) / kMicrosPerDay; }

  constexpr int Days() const { return static_cast<int>(micros_ / kMicrosPerDay); }
  constexpr int Hours() const { return static_cast<int>(micros_ / kMicrosPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(micros_ / kMicrosPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(micros_ / kMicrosPerSecond % 60); }

  constexpr TimeSpan operator-() const { return TimeSpan(-micros_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(micros_ + other.micros_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(micros_ - other.micros_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { micros_ += other.micros_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan other) { micros_ -= other.micros_; return *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t micros) : micros_(micros) {}
  std::int64_t micros_ = 0;
};

}  // namespace bf
