#pragma once
// Reads the date of an HTTP header ("date", "last-modified"...) in the three
// forms HTTP allows: the preferred "Sun, 06 Nov 1994 08:49:37 GMT" and the
// obsolete "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994".
// Strict: exact case, spacing and names, a real date whose day name matches.
#include <optional>
#include <string_view>

#include "platform/core/DateTime.h"

namespace bf {

// The date in UTC, or none when the text is not one of the three forms. A
// two-digit year is read as the latest year with those digits that is not more
// than 50 years after `currentYear`.
std::optional<DateTime> ParseHttpDate(std::string_view text, int currentYear);

}  // namespace bf
