#pragma once
// When the seasonal (Christmas) event runs. D is the whole days from the
// device's local time to Christmas of the current season, truncated toward
// zero; the event runs while -10 <= D <= 2, which with Christmas on
// 25 December 00:00 is from 22 December 00:00 to 5 January 00:00, both
// exclusive.
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace bf {

inline constexpr int kNoelFirstDay = 2;   // D on the first day of the window
inline constexpr int kNoelLastDay = -10;  // D on the last day
inline constexpr int kNoelDaysAfter = 10;  // the countdown ends this many days after Christmas

// Christmas of the season `now` is in: the configured day, month and time in
// now's year, or in the year before until that Christmas's window is over
// (up to 5 January). A 29 February in a year without one keeps the configured date.
DateTime NoelDayOfSeason(const DateTime& configured, const DateTime& now);
// D: whole days from now to noel, truncated toward zero.
int WholeDaysToNoel(const DateTime& noel, const DateTime& now);
bool IsInNoelWindow(int days);
// Christmas while a whole day or more is left, then the end of the event.
DateTime NoelCountDownTarget(const DateTime& noel, int days);
// The span in `format` (formatTimeSpan when empty); below one second it shows zero.
std::string NoelDisplayTime(TimeSpan span, std::string_view format);

}  // namespace bf
