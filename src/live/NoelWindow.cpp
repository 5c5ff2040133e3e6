/*
 * Works out which Christmas a moment belongs to, how many whole days away it is, and what the
 * countdown shows. A caller gets the date from NoelDayOfSeason, turns it into a day count with
 * WholeDaysToNoel, and passes that count to the window test and the countdown target. Nothing is
 * stored here.
 */
#include "live/NoelWindow.h"

#include "live/NoelFormats.h"
#include "time/DateFormat.h"

namespace bf {

namespace {

DateTime InYear(const DateTime& configured, int year) {
  const std::optional<DateTime> moved = DateTime::FromCivil(year, configured.Month(), configured.Day(),
                                                            configured.Hour(), configured.Minute(), configured.Second());
  return moved.value_or(configured);
}

}  // namespace

DateTime NoelDayOfSeason(const DateTime& configured, const DateTime& now) {
  // With 25 December 00:00 configured, the limit is 1 - (-10) = 11 days later: 4 January still
  // gets last year's date, 5 January 00:00 this year's.
  const DateTime previous = InYear(configured, now.Year() - 1);
  // D reaches kNoelLastDay - 1 once a whole day past the last day of the window has begun.
  if (now < previous + TimeSpan::FromDays(1 - kNoelLastDay)) return previous;
  return InYear(configured, now.Year());
}

int WholeDaysToNoel(const DateTime& noel, const DateTime& now) { return (noel - now).Days(); }

bool IsInNoelWindow(int days) { return days >= kNoelLastDay && days <= kNoelFirstDay; }

DateTime NoelCountDownTarget(const DateTime& noel, int days) {
  return days > 0 ? noel : noel + TimeSpan::FromDays(kNoelDaysAfter);
}

std::string NoelDisplayTime(TimeSpan span, std::string_view format) {
  // Negative spans are caught here too, so a countdown already past shows zero.
  if (span < TimeSpan::FromSeconds(1.0)) span = TimeSpan();
  return FormatTimeSpan(span, format.empty() ? std::string_view(NoelFormats::formatTimeSpan) : format);
}

}  // namespace bf
