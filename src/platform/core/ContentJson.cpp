/*
 * Turns JSON text and single JSON values into C++ values, refusing what does not fit. Text goes
 * through a nesting count and then the parser; failing either one is logged and gives no document.
 * The ContentValue specialisations each convert one value: integer types go through WholeNumber
 * with their own limits, floating types and numeric bools through FiniteNumber. A value that does
 * not convert throws ContentError and logs nothing, so reporting is left to the caller.
 */
#include "platform/core/ContentJson.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace bf {

namespace {

using nlohmann::json;

ContentError WrongType(const char* wanted, const json& j) {
  return ContentError(std::string("wants ") + wanted + ", got " + j.type_name());
}

// A whole number in [low, high]; integral floats (3.0) count as whole.
long long WholeNumber(const json& j, long long low, long long high, const char* what) {
  if (j.is_number_unsigned()) {
    const auto value = j.get<std::uint64_t>();
    // Compared as unsigned, so a value above the signed 64-bit range is refused instead of
    // wrapping to a negative one. The low limit needs no test here because both callers pass a
    // negative one.
    if (value > static_cast<std::uint64_t>(high)) throw ContentError(j.dump() + " does not fit " + what);
    return static_cast<long long>(value);
  }
  if (j.is_number_integer()) {
    const auto value = j.get<std::int64_t>();
    if (value < low || value > high) throw ContentError(j.dump() + " does not fit " + what);
    return value;
  }
  if (j.is_number_float()) {
    const double value = j.get<double>();
    if (!std::isfinite(value)) throw ContentError(j.dump() + " is not a finite number");
    if (std::trunc(value) != value) throw ContentError(j.dump() + " is not a whole number, as " + what + " must be");
    // The range is tested before the cast, since converting a double that long long cannot hold is
    // undefined. The limits passed in are 32-bit ones, which a double holds exactly.
    if (value < static_cast<double>(low) || value > static_cast<double>(high)) {
      throw ContentError(j.dump() + " does not fit " + what);
    }
    return static_cast<long long>(value);
  }
  throw WrongType("a whole number", j);
}

double FiniteNumber(const json& j) {
  if (!j.is_number()) throw WrongType("a number", j);
  const double value = j.get<double>();
  if (!std::isfinite(value)) throw ContentError(j.dump() + " is not a finite number");
  return value;
}

}  // namespace

int JsonNestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in "a\"[" does not end the string and the
      // bracket after it is not counted.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::optional<json> ParseContentJson(std::string_view text, std::string_view source) {
  if (JsonNestingDepth(text) > kMaxContentDepth) {
    log::Error("{}: nested deeper than {} levels; not read", source, kMaxContentDepth);
    return std::nullopt;
  }
  // With exceptions turned off, bad text comes back as a discarded value, which the next test
  // catches.
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    log::Error("{}: not valid JSON", source);
    return std::nullopt;
  }
  return document;
}

template <>
bool ContentValue<bool>(const json& j) {
  if (j.is_boolean()) return j.get<bool>();
  return FiniteNumber(j) != 0.0;
}

template <>
int ContentValue<int>(const json& j) {
  return static_cast<int>(
      WholeNumber(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "an int"));
}

template <>
std::uint32_t ContentValue<std::uint32_t>(const json& j) {
  const long long value = WholeNumber(j, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::uint32_t>::max(), "a 32-bit mask");
  // The signed form names the same bits (-1 is every bit).
  return static_cast<std::uint32_t>(value);
}

template <>
float ContentValue<float>(const json& j) {
  const double value = FiniteNumber(j);
  // Checked while still a double: 1e39 is finite here but has no float value to narrow to.
  if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    throw ContentError(j.dump() + " is out of range for a float");
  }
  return static_cast<float>(value);
}

template <>
double ContentValue<double>(const json& j) {
  return FiniteNumber(j);
}

template <>
std::string ContentValue<std::string>(const json& j) {
  if (!j.is_string()) throw WrongType("a string", j);
  return j.get<std::string>();
}

}  // namespace bf
