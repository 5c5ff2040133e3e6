/*
 * Turns the text returned by Value into typed results, so an implementation supplies only that one
 * lookup. Each reader goes through GetString, where a missing key becomes "", and text that does
 * not parse ends as false or 0.
 */
#include "services/RemoteConfigSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace bf {

namespace {

std::optional<double> ReadReal(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so "12abc" is refused; from_chars also accepts "inf" and
  // "nan", which the finite check drops.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool RemoteConfigSource::GetBool(const std::string& key) const {
  std::string text = GetString(key);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true" || text == "yes" || text == "on") return true;
  const std::optional<double> number = ReadReal(text);
  return number && *number != 0.0;
}

long long RemoteConfigSource::GetLong(const std::string& key) const {
  const std::string text = GetString(key);
  long long whole = 0;
  const char* end = text.data() + text.size();
  // Whole numbers are parsed directly because a double loses digits above 2^53; "-2.9" stops at
  // the point, falls through to ReadReal and gives -2.
  if (const auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) return whole;
  const std::optional<double> real = ReadReal(text);
  // Out of range reads as nothing held, not as a wrapped number.
  constexpr double kLimit = 9.2e18;
  if (!real || std::fabs(*real) >= kLimit) return 0;
  return static_cast<long long>(std::trunc(*real));
}

double RemoteConfigSource::GetDouble(const std::string& key) const { return ReadReal(GetString(key)).value_or(0.0); }

std::string RemoteConfigSource::GetString(const std::string& key) const { return Value(key).value_or(""); }

}  // namespace bf
