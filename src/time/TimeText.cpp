/*
 * Turns spans and second counts into display text. DisplayTime only chooses a pattern and leaves
 * the rendering to FormatTimeSpan, while the other two build their text directly with fmt.
 */
#include "time/TimeText.h"

#include <fmt/format.h>

#include <cmath>

#include "time/DateFormat.h"
#include "time/TimeFormats.h"

namespace bf {

std::string DisplayTime(TimeSpan span, std::string_view format, bool isAutoNextFormat, bool isMinFormatMS) {
  if (span.TotalSeconds() < 1.0) span = TimeSpan();
  using namespace TimeFormats;
  std::string_view chosen = format;
  if (isAutoNextFormat) {
    // Days are tested first, so a span of a day or more overrides even a caller's
    // formatTimeSpanMS.
    if (span.Days() >= 1) {
      chosen = formatTimeSpanDayHour;
    } else if (format == formatTimeSpanHMS && isMinFormatMS) {
      // 59 min 59 s shows as 59:59, and one second more as 01:00:00.
      chosen = span.TotalHours() < 1.0 ? formatTimeSpanMS : formatTimeSpanHMS;
    } else {
      chosen = format == formatTimeSpanMS ? formatTimeSpanMS : formatTimeSpanHMS;
    }
  } else if (chosen.empty()) {
    chosen = formatTimeSpanHMS;
  }
  return FormatTimeSpan(span, chosen);
}

std::string TimeAgoText(TimeSpan span) {
  if (span.TotalSeconds() < 60.0) return fmt::format("{} sec ago", span.Seconds());
  if (span.TotalMinutes() < 60.0) return fmt::format("{} min {} sec ago", span.Minutes(), span.Seconds());
  if (span.TotalHours() < 24.0) return fmt::format("{} h {} min ago", span.Hours(), span.Minutes());
  return fmt::format("{} d {} h ago", span.Days(), span.Hours());
}

std::string hhh_mm_ss(double seconds) {
  // nearbyint rounds half to even in the default rounding mode. A negative
  // length has no meaning here and shows as zero.
  const long long s = seconds > 0.0 ? static_cast<long long>(std::nearbyint(seconds)) : 0;
  const long long sec = s % 60;
  const long long min = ((s - sec) / 60) % 60;
  // What is left is a whole number of hours, so the division is exact: 3723 gives sec 3, min 2 and
  // 3600 / 3600 = 1, shown as 1:02:03.
  const long long hours = (s - sec - 60 * min) / 3600;
  if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, min, sec);
  return fmt::format("{:02}:{:02}", min, sec);
}

}  // namespace bf
