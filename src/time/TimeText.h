#pragma once
// Time spans as display text.
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace bf {

// The span in `format` (a span format of TimeFormats.h). Less than one second
// (negative spans included) shows as zero. With `isAutoNextFormat` the format
// follows the size: a day or more shows days and hours; below that hours,
// minutes and seconds, or minutes and seconds only when `format` is
// formatTimeSpanMS, or (with `isMinFormatMS` and formatTimeSpanHMS) below one hour.
// Without it an empty format means formatTimeSpanHMS.
std::string DisplayTime(TimeSpan span, std::string_view format, bool isAutoNextFormat, bool isMinFormatMS);

// "12 sec ago", "3 min 12 sec ago", "5 h 3 min ago" or "2 d 5 h ago" for a span in the past.
std::string TimeAgoText(TimeSpan span);

// Seconds, rounded half to even, as "1:02:03" from one hour on and "02:03" below.
std::string hhh_mm_ss(double seconds);

}  // namespace bf
