#pragma once
// Solar (Gregorian) dates to the East Asian lunisolar calendar as kept in
// UTC+7, with the published approximations: the integer Julian-day formula,
// the mean new moon with its periodic terms and the apparent solar longitude.
// A lunar month starts on the local day of a new moon, the month holding the
// winter solstice is month 11, and in a year of thirteen months the first
// month without a major solar term is the leap month. Pure functions, doubles.
#include <vector>

namespace bf::lunar {

struct SolarDate {
  int day = 0, month = 0, year = 0;
  bool operator==(const SolarDate&) const = default;
};

// The first day of a lunar month: its solar date, its number (1 to 12) and whether it is the leap month.
struct MonthStart {
  int day = 0, month = 0, year = 0;
  int lunarMonth = 0;
  int leap = 0;  // 1 for the leap month
};

struct LunarDate {
  int day = 0, month = 0, year = 0;
  int leap = 0;
  bool operator==(const LunarDate&) const = default;
};

inline constexpr double kTimeZone = 7.0 / 24.0;          // UTC+7, in days
inline constexpr double kEpochNewMoon = 2415021.076998695;  // Julian day of new moon 0
inline constexpr double kSynodicMonth = 29.530588853;    // days

int INT(double d);
// x - y * floor(x / y), but y where that is 0: months run 1 to 12.
int MOD(int x, int y);
// The Julian day at 0h UT; Gregorian after 4 October 1582, Julian up to it.
double SolarToJD(int D, int M, int Y);
SolarDate SolarFromJD(double JD);
double LocalToJD(int D, int M, int Y);
SolarDate LocalFromJD(double JD);
// The Julian day of the k-th new moon after new moon 0.
double NewMoon(int k);
// The apparent solar longitude in radians, 0 to 2 pi.
double SunLongitude(double jdn);
// The first day of lunar month 11 in solar year Y.
SolarDate LunarMonth11(int Y);
// The month starts from month 11 of the year before Y to month 11 of Y: 13 entries, 14 with a leap month.
std::vector<MonthStart> LunarYear(int Y);
// Finds and marks the leap month of a 14-entry year.
void initLeapYear(std::vector<MonthStart>& months);
LunarDate Solar2Lunar(int D, int M, int Y);

}  // namespace bf::lunar
