// The date header of a web response from arbitrary bytes, read as the clock
// reads it, and by the bare parser against the first and last years a date
// can have. Whatever the parser accepts must be exactly what the date writer
// gives back for that moment in one of the three forms (a leap second aside),
// and whatever the clock refuses must be explained in a short, printable line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "time/DateFormat.h"
#include "time/OnlineDate.h"

namespace {

// The three forms as the date writer words them. The asctime day is two
// digits or a space and one digit.
bool IsOneOfTheForms(std::string_view text, const bf::DateTime& date) {
  std::vector<std::string> patterns = {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "dddd, dd-MMM-yy HH:mm:ss 'GMT'",
                                       "ddd MMM dd HH:mm:ss yyyy"};
  if (date.Day() < 10) patterns.push_back("ddd MMM  d HH:mm:ss yyyy");
  for (const std::string& pattern : patterns) {
    std::string written = bf::FormatDate(date, pattern);
    if (written == text) return true;
    // A leap second reads as the last second of its minute; the seconds are the last ":" field.
    if (date.Second() == 59 && written.replace(written.rfind(":59"), 3, ":60") == text) return true;
  }
  return false;
}

void ExpectExact(std::string_view text, int currentYear) {
  const auto date = bf::ParseHttpDate(text, currentYear);
  if (!date) return;
  if (!IsOneOfTheForms(text, *date)) __builtin_trap();
  // A two-digit year lands within fifty years of the current one, later side included.
  if (text.find('-') != std::string_view::npos &&
      (date->Year() <= currentYear - 50 || date->Year() > currentYear + 50)) {
    __builtin_trap();
  }
}

// A refusal quotes the header: shortly, with no control character, and
// without cutting a UTF-8 letter of a header that has whole ones.
bool IsSafeToLog(std::string_view why, std::string_view header) {
  constexpr std::size_t kLongestReason = 160;
  if (why.size() > kLongestReason) return false;
  for (char c : why) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return !bf::IsValidUtf8(header) || bf::IsValidUtf8(why);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string header(reinterpret_cast<const char*>(data), size);
  for (int currentYear : {1, bf::BuildDate().Year(), 9999}) ExpectExact(header, currentYear);

  bf::HttpResponse response;
  response.status = 200;
  response.headers = {{"date", header}};
  std::string why;
  const auto date = bf::ReadOnlineDate(response, why);
  if (date.has_value() != why.empty()) __builtin_trap();
  if (date && (*date < bf::BuildDate() || date->Year() > bf::BuildDate().Year() + 50)) __builtin_trap();
  if (!date && !IsSafeToLog(why, header)) __builtin_trap();
  return 0;
}
