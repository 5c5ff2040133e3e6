#include "time/OnlineDate.h"

#include <fmt/format.h>

#include "platform/core/Echo.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "time/DateFormat.h"

namespace bf {

namespace {
constexpr int kLatestYearsAhead = 50;
// A header quoted in a log line is cut to this many bytes: it comes from outside.
constexpr std::size_t kQuotedBytes = 64;
}

DateTime BuildDate() {
  // __DATE__ is "Dec 24 2026", or "Dec  4 2026" for a one-digit day.
  static const DateTime date = [] {
    std::string text = __DATE__;
    if (text.size() > 4 && text[4] == ' ') text[4] = '0';
    return ParseDate(text, "MMM dd yyyy").value_or(DateTime::Civil(2026, 1, 1));
  }();
  return date;
}

std::optional<DateTime> ReadOnlineDate(const HttpResponse& response, std::string& why) {
  if (!response.ok()) {
    why = response.error;
    return std::nullopt;
  }
  const std::string* header = response.Header("date");
  if (header == nullptr) {
    why = fmt::format("the response (status {}) has no date header", response.status);
    return std::nullopt;
  }
  const DateTime earliest = BuildDate();
  const auto date = ParseHttpDate(*header, earliest.Year());
  if (!date) {
    why = fmt::format("the date header \"{}\" is not an HTTP date", Echo(*header, kQuotedBytes));
    return std::nullopt;
  }
  if (*date < earliest || date->Year() > earliest.Year() + kLatestYearsAhead) {
    why = fmt::format("the date header \"{}\" is not a plausible date", Echo(*header, kQuotedBytes));
    return std::nullopt;
  }
  return date;
}

}  // namespace bf
