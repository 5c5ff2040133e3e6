#pragma once
// The seasonal event's text formats (see time/TimeFormats.h for the letters).
namespace bf::NoelFormats {

inline constexpr char noelDay[] = "25/12/2022 00:00:00";
inline constexpr char format[] = "dd/MM/yyyy HH:mm:ss";
inline constexpr char formatTimeSpan[] = "d\\d\\a\\y\\,hh\\:mm\\:ss";  // 3day,04:05:06

}  // namespace bf::NoelFormats
