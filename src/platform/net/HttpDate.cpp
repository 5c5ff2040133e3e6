/*
 * Turns the text of an HTTP date into a DateTime by trying one reader per form until one accepts
 * the whole text. A reader moves a Cursor over the text and takes the fields in their written
 * order without testing each read, because one failed read makes AtEnd() false for good. Only
 * fields from a text that was used up completely go on to Build, which has DateTime check the
 * calendar date and then compares the day name.
 */
#include "platform/net/HttpDate.h"

#include <array>

namespace bf {

namespace {

constexpr std::array<std::string_view, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads the text from left to right; every read fails once one has failed.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return ok_ && rest_.empty(); }

  void Expect(std::string_view literal) {
    // A text shorter than the literal yields a shorter view, which compares unequal, so it fails
    // here instead of reading past the end.
    if (ok_ && rest_.substr(0, literal.size()) == literal) {
      rest_.remove_prefix(literal.size());
    } else {
      ok_ = false;
    }
  }

  // Consumes `c` when the text goes on with it.
  bool Skip(char c) {
    // A missing character is no failure here, unlike in Expect, so callers can use this for
    // optional parts.
    if (!ok_ || rest_.empty() || rest_[0] != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes exactly `count` digits, so "06" gives 0 * 10 + 6 = 6. A surplus digit stays in the text
  // and fails the next Expect or AtEnd.
  int Digits(std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (!ok_ || rest_.empty() || rest_[0] < '0' || rest_[0] > '9') {
        ok_ = false;
        return 0;
      }
      value = value * 10 + (rest_[0] - '0');
      rest_.remove_prefix(1);
    }
    return value;
  }

  // The index of the name the text goes on with, or -1.
  template <std::size_t N>
  int OneOf(const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; ok_ && i < names.size(); ++i) {
      if (rest_.substr(0, names[i].size()) == names[i]) {
        // "Sun" must not match the start of "Sunday": a name ends at a non-letter.
        const std::string_view after = rest_.substr(names[i].size());
        if (!after.empty() && ((after[0] >= 'a' && after[0] <= 'z') || (after[0] >= 'A' && after[0] <= 'Z'))) continue;
        rest_.remove_prefix(names[i].size());
        return static_cast<int>(i);
      }
    }
    ok_ = false;
    return -1;
  }

  struct Clock {
    int hour, minute, second;
  };
  // "08:49:37"; a leap second reads as the last second of its minute.
  Clock TimeOfDay() {
    Clock c{};
    c.hour = Digits(2);
    Expect(":");
    c.minute = Digits(2);
    Expect(":");
    c.second = Digits(2);
    if (c.second == 60) c.second = 59;
    return c;
  }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

// `weekday` counts from Sunday = 0, the order of both day tables, and must agree with the
// numbering of DayOfWeekOf. 6 Nov 1994 was a Sunday, so only index 0 passes for it.
std::optional<DateTime> Build(int weekday, int year, int month, int day, const Cursor::Clock& clock) {
  auto date = DateTime::FromCivil(year, month, day, clock.hour, clock.minute, clock.second);
  if (!date || static_cast<int>(date->DayOfWeekOf()) != weekday) return std::nullopt;
  return date;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::optional<DateTime> ReadImfFixdate(std::string_view text) {
  Cursor c(text);
  const int weekday = c.OneOf(kShortDays);
  c.Expect(", ");
  const int day = c.Digits(2);
  c.Expect(" ");
  // OneOf gives 0 to 11 and months count from 1. A failed lookup becomes month 0, which goes no
  // further because AtEnd() is then false.
  const int month = c.OneOf(kMonths) + 1;
  c.Expect(" ");
  const int year = c.Digits(4);
  c.Expect(" ");
  const Cursor::Clock clock = c.TimeOfDay();
  c.Expect(" GMT");
  if (!c.AtEnd()) return std::nullopt;
  return Build(weekday, year, month, day, clock);
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
std::optional<DateTime> ReadRfc850(std::string_view text, int currentYear) {
  Cursor c(text);
  const int weekday = c.OneOf(kLongDays);
  c.Expect(", ");
  const int day = c.Digits(2);
  c.Expect("-");
  const int month = c.OneOf(kMonths) + 1;
  c.Expect("-");
  const int twoDigits = c.Digits(2);
  c.Expect(" ");
  const Cursor::Clock clock = c.TimeOfDay();
  c.Expect(" GMT");
  if (!c.AtEnd()) return std::nullopt;
  // With currentYear 2024, "94" starts as 2094, is over 2074 and drops to 1994. With 2080, "10"
  // starts as 2010 and rises to 2110, which is within 2130.
  int year = (currentYear / 100) * 100 + twoDigits;
  while (year > currentYear + 50) year -= 100;
  while (year + 100 <= currentYear + 50) year += 100;
  return Build(weekday, year, month, day, clock);
}

// "Sun Nov  6 08:49:37 1994"
std::optional<DateTime> ReadAsctime(std::string_view text) {
  Cursor c(text);
  const int weekday = c.OneOf(kShortDays);
  c.Expect(" ");
  const int month = c.OneOf(kMonths) + 1;
  // Takes just the separator, so in "Nov  6" the second space is left for Skip to find.
  c.Expect(" ");
  // The day is two digits or a space and one digit.
  const int day = c.Skip(' ') ? c.Digits(1) : c.Digits(2);
  c.Expect(" ");
  const Cursor::Clock clock = c.TimeOfDay();
  c.Expect(" ");
  const int year = c.Digits(4);
  if (!c.AtEnd()) return std::nullopt;
  return Build(weekday, year, month, day, clock);
}

}  // namespace

// The forms part right after the day name ("Sun,", "Sunday,", "Sun "), so at most one reader can
// accept a text and their order does not change the result.
std::optional<DateTime> ParseHttpDate(std::string_view text, int currentYear) {
  if (auto date = ReadImfFixdate(text)) return date;
  if (auto date = ReadRfc850(text, currentYear)) return date;
  return ReadAsctime(text);
}

}  // namespace bf
