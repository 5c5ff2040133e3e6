/*
 * Converts a stored value to the int, float or text a caller asks for, or hands back the caller's
 * fallback when it does not fit. The three readers share one set of reported keys, so a key logged
 * by one of them stays silent in the others. The stored value itself is left as it is.
 */
#include "platform/settings/StoredValue.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace bf {

namespace {

const char* KindName(const StoredValue& value) {
  // The cases follow the order of the alternatives in StoredValue; reordering the variant means
  // reordering these.
  switch (value.index()) {
    case 0:
      return "an int";
    case 1:
      return "a float";
    case 2:
      return "text";
    default:
      return "bytes";
  }
}

// The stored number for a log line; text and bytes are not echoed.
std::string Shown(const StoredValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return fmt::format(" {}", *whole);
  if (const auto* real = std::get_if<double>(&value)) return fmt::format(" {}", *real);
  return {};
}

}  // namespace

// Asking uses up the key's one report, so call it only when a log line follows.
bool StoredValueReader::FirstReport(const std::string& key) { return reported_.insert(key).second; }

int StoredValueReader::AsInt(const std::string& key, const StoredValue& value, int fallback) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    // A stored 3000000000 is past the int range and drops to the warning and the fallback below.
    if (*whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max()) {
      return static_cast<int>(*whole);
    }
  } else if (const auto* real = std::get_if<double>(&value)) {
    // Truncated toward zero, like every other real-to-int conversion of the game.
    const double truncated = std::trunc(*real);
    // Checked after truncation, so 2147483647.5 still reads as 2147483647. NaN and infinities fail
    // here; casting them, or a value out of range, would be undefined.
    if (std::isfinite(truncated) && truncated >= std::numeric_limits<int>::min() &&
        truncated <= std::numeric_limits<int>::max()) {
      const int read = static_cast<int>(truncated);
      if (FirstReport(key)) log::Warn("settings: \"{}\" holds the float {}; read as the int {}", key, *real, read);
      return read;
    }
  }
  if (FirstReport(key)) {
    log::Warn("settings: \"{}\" holds {}{}, not readable as an int; read as the default {}", key, KindName(value),
              Shown(value), fallback);
  }
  return fallback;
}

float StoredValueReader::AsFloat(const std::string& key, const StoredValue& value, float fallback) {
  if (const auto* real = std::get_if<double>(&value)) {
    // Infinities are floats too; a finite value past the float range is not.
    if (!std::isfinite(*real) || std::fabs(*real) <= std::numeric_limits<float>::max()) {
      // NaN comes through here as well. A finite 1e39 does not, and ends at the fallback.
      return static_cast<float>(*real);
    }
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    // Large ints are rounded to the nearest float: 16777217 reads as 16777216.
    const float read = static_cast<float>(*whole);
    if (FirstReport(key)) log::Warn("settings: \"{}\" holds the int {}; read as the float {}", key, *whole, read);
    return read;
  }
  if (FirstReport(key)) {
    log::Warn("settings: \"{}\" holds {}{}, not readable as a float; read as the default {}", key, KindName(value),
              Shown(value), fallback);
  }
  return fallback;
}

std::string StoredValueReader::AsString(const std::string& key, const StoredValue& value,
                                        const std::string& fallback) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (FirstReport(key)) {
    log::Warn("settings: \"{}\" holds {}{}, not readable as text; read as the default", key, KindName(value),
              Shown(value));
  }
  return fallback;
}

}  // namespace bf
