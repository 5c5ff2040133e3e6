#pragma once
// The clock's text formats. Date patterns: dd two-digit day, d day, MM two-digit
// month, MMM short and MMMM full English month name, yyyy year, HH 24-hour hour,
// mm minutes, ss seconds. Span patterns: d days, hh hours, mm minutes and ss
// seconds within the day, two digits each. A backslash makes the next character
// literal. Every date the game stores as text uses `format`.
namespace bf::TimeFormats {

inline constexpr char format[] = "dd/MM/yyyy HH:mm:ss";                 // 18/12/2026 07:05:09
inline constexpr char formatShortDateDayMonthYear[] = "dd MM yyyy";     // 18 12 2026
inline constexpr char formatMonthFull[] = "MMMM";                       // December
inline constexpr char formatShortDate[] = "MMM d";                      // Dec 18
inline constexpr char formatShortDayYear[] = "MM yyyy";                 // 12 2026
inline constexpr char formatTimeSpan[] = "d\\d\\,hh\\:mm\\:ss";         // 2d,03:04:05
inline constexpr char formatTimeSpanDayHour[] = "%d\\d\\ hh\\h";        // 2d 03h
inline constexpr char formatTimeSpanMS[] = "mm\\:ss";                   // 04:05
inline constexpr char formatTimeSpanHMS[] = "hh\\:mm\\:ss";             // 03:04:05
inline constexpr char formatTimeSpanHM[] = "hh\\h mm\\m";               // 03h 04m

}  // namespace bf::TimeFormats
