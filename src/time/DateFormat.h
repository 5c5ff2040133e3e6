#pragma once
// Dates and time spans written and read with the patterns of TimeFormats.h,
// always in the invariant culture: "/" and ":" as given, English names.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace bf {

std::string FormatDate(const DateTime& date, std::string_view pattern);
// Reads text written exactly with `pattern` (two-letter fields take exactly two
// digits); none when it does not match or names a date that does not exist.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

// Writes the span's parts; a negative span gets one leading "-" and its parts' sizes.
std::string FormatTimeSpan(TimeSpan span, std::string_view pattern);

}  // namespace bf
