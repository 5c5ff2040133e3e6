/*
 * Formats and parses dates and formats time spans by letter patterns. Tokenize cuts a pattern into
 * field runs and literals and hands each to a visitor: the formatters append text for it, while
 * ParseDate consumes input from a view that shrinks as pieces match. ReadDigits and ReadName
 * advance that view only on success.
 */
#include "time/DateFormat.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace bf {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};
// Sunday comes first because FormatDate uses DayOfWeekOf() as the index.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

bool IsFieldLetter(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

// Splits a pattern into field runs and literals. "\x" is a literal x, '...'
// quoted text is literal, and a "%" only marks a one-letter pattern.
template <class Visit>
void Tokenize(std::string_view pattern, std::string_view letters, Visit&& visit) {
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A backslash that ends the pattern has nothing to escape and comes out as a literal
    // backslash.
    if (c == '\\' && i + 1 < pattern.size()) {
      visit(Token{0, 0, std::string(1, pattern[i + 1])});
      i += 2;
    } else if (c == '\'') {
      const std::size_t close = pattern.find('\'', i + 1);
      // An unclosed quote runs to the end of the pattern; i then lands past the end, which stops
      // the loop.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      visit(Token{0, 0, std::string(pattern.substr(i + 1, end - i - 1))});
      i = end + 1;
    } else if (c == '%') {
      ++i;
    } else if (IsFieldLetter(c, letters)) {
      // The run length chooses the form: yyyy-MM gives y with count 4, a literal hyphen and M with
      // count 2.
      std::size_t j = i;
      while (j < pattern.size() && pattern[j] == c) ++j;
      visit(Token{c, static_cast<int>(j - i), {}});
      i = j;
    } else {
      // Letters outside the caller's set land here, so an M in a time span pattern is copied as it
      // stands.
      visit(Token{0, 0, std::string(1, c)});
      ++i;
    }
  }
}

// digits is a minimum width filled with zeros: 7 in two digits is 07, while 123 stays 123.
std::string Number(long long value, int digits) { return fmt::format("{:0{}}", value, digits); }

// Reads `min` to `max` digits; none when fewer than `min` are there.
std::optional<int> ReadDigits(std::string_view& rest, int min, int max) {
  int value = 0;
  int read = 0;
  // Stopping at max lets fields stand without separators: 20240315 read with yyyyMMdd splits into
  // 2024, 03 and 15.
  while (read < max && read < static_cast<int>(rest.size()) && rest[read] >= '0' && rest[read] <= '9') {
    value = value * 10 + (rest[read] - '0');
    ++read;
  }
  if (read < min) return std::nullopt;
  rest.remove_prefix(read);
  return value;
}

template <std::size_t N>
std::optional<int> ReadName(std::string_view& rest, const std::array<std::string_view, N>& names, bool shortForm) {
  for (std::size_t i = 0; i < N; ++i) {
    // The match is case-sensitive, and the index returned counts from 0, so the month case adds 1.
    const std::string_view name = shortForm ? names[i].substr(0, 3) : names[i];
    if (rest.substr(0, name.size()) == name) {
      rest.remove_prefix(name.size());
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string FormatDate(const DateTime& date, std::string_view pattern) {
  std::string out;
  Tokenize(pattern, "dMyHms", [&](const Token& t) {
    switch (t.letter) {
      case 0: out += t.literal; break;
      case 'd':
        if (t.count >= 3) {
          const std::string_view name = kDayNames[static_cast<std::size_t>(date.DayOfWeekOf())];
          out += t.count == 3 ? name.substr(0, 3) : name;
        } else {
          out += Number(date.Day(), t.count);
        }
        break;
      case 'M':
        if (t.count >= 3) {
          const std::string_view name = kMonthNames[static_cast<std::size_t>(date.Month() - 1)];
          out += t.count == 3 ? name.substr(0, 3) : name;
        } else {
          out += Number(date.Month(), t.count);
        }
        break;
      // For 2024, yy writes 24, but a single y writes 2024, since Number never cuts digits off.
      case 'y': out += t.count == 2 ? Number(date.Year() % 100, 2) : Number(date.Year(), t.count); break;
      case 'H': out += Number(date.Hour(), std::min(t.count, 2)); break;
      case 'm': out += Number(date.Minute(), std::min(t.count, 2)); break;
      case 's': out += Number(date.Second(), std::min(t.count, 2)); break;
    }
  });
  return out;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
  // Fields the pattern lacks keep these values, so HH:mm alone yields a time on day 1 of month 1
  // of year 1.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool ok = true;
  std::string_view rest = text;
  Tokenize(pattern, "dMyHms", [&](const Token& t) {
    // Tokenize cannot be stopped early, so after the first mismatch the remaining pieces are
    // ignored.
    if (!ok) return;
    std::optional<int> value;
    // For days and months, one letter accepts both 5 and 15, while two letters need 05.
    const int min = t.count >= 2 ? t.count : 1;
    const int max = t.count >= 2 ? t.count : 2;
    switch (t.letter) {
      case 0:
        // substr stops at the end of the text, so input that is too short compares unequal instead
        // of being read past its end.
        ok = rest.substr(0, t.literal.size()) == t.literal;
        if (ok) rest.remove_prefix(t.literal.size());
        return;
      case 'd':
        if (t.count >= 3) {
          // The weekday must be a known name but is then dropped; it is not compared with the
          // date.
          ok = ReadName(rest, kDayNames, t.count == 3).has_value();
          return;
        }
        value = ReadDigits(rest, min, max);
        if (value) day = *value;
        break;
      case 'M':
        if (t.count >= 3) {
          value = ReadName(rest, kMonthNames, t.count == 3);
          if (value) month = *value + 1;
        } else {
          value = ReadDigits(rest, min, max);
          if (value) month = *value;
        }
        break;
      case 'y':
        value = ReadDigits(rest, t.count == 1 ? 1 : t.count, t.count <= 2 ? 2 : t.count);
        // Short years always fall in the 2000s: 99 becomes 2099.
        if (value) year = t.count <= 2 ? 2000 + *value : *value;
        break;
      case 'H': value = ReadDigits(rest, min, 2); if (value) hour = *value; break;
      case 'm': value = ReadDigits(rest, min, 2); if (value) minute = *value; break;
      case 's': value = ReadDigits(rest, min, 2); if (value) second = *value; break;
    }
    ok = value.has_value();
  });
  // Leftover input is a mismatch too: 2024-03-15x fails for yyyy-MM-dd.
  if (!ok || !rest.empty()) return std::nullopt;
  return DateTime::FromCivil(year, month, day, hour, minute, second);
}

std::string FormatTimeSpan(TimeSpan span, std::string_view pattern) {
  std::string out = span < TimeSpan() ? "-" : "";
  Tokenize(pattern, "dhms", [&](const Token& t) {
    switch (t.letter) {
      case 0: out += t.literal; break;
      // The sign is already written, so the parts lose theirs: minus 90 minutes with h:mm gives
      // -1:30.
      case 'd': out += Number(std::abs(span.Days()), t.count); break;
      case 'h': out += Number(std::abs(span.Hours()), std::min(t.count, 2)); break;
      case 'm': out += Number(std::abs(span.Minutes()), std::min(t.count, 2)); break;
      case 's': out += Number(std::abs(span.Seconds()), std::min(t.count, 2)); break;
    }
  });
  return out;
}

}  // namespace bf
