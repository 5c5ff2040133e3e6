/*
 * Converts solar dates to lunisolar ones by way of Julian days. Solar2Lunar searches the month
 * starts from LunarYear, which sets two LunarMonth11 anchors, fills the gap with NewMoon and has
 * initLeapYear renumber a year with an extra month. LocalToJD and LocalFromJD shift between local
 * time and UT, so that months begin at local midnight. No state is kept between calls.
 */
#include "time/LunarCalendar.h"

#include <cmath>
#include <numbers>

namespace bf::lunar {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;
constexpr double kWinterSolsticeLongitude = 3.0 * kPi / 2.0;

// The Julian day of the local start of a day.
double DayJD(const SolarDate& date) { return LocalToJD(date.day, date.month, date.year); }
double DayJD(const MonthStart& start) { return LocalToJD(start.day, start.month, start.year); }

MonthStart StartOn(const SolarDate& date) { return {date.day, date.month, date.year, 0, 0}; }

// The 30-degree sector of the sun's longitude at the local start of a day; a
// major solar term begins where it changes.
int SolarTermSector(const MonthStart& start) { return INT(SunLongitude(DayJD(start)) / kPi * 6.0); }

}  // namespace

// Rounds down, not toward zero: INT(-0.5) is -1, which keeps counts before new moon 0 right.
int INT(double d) { return static_cast<int>(std::floor(d)); }

int MOD(int x, int y) {
  // For y = 12, 24 leaves 0 and becomes 12, while 13 gives 1.
  const int z = x - static_cast<int>(y * std::floor(static_cast<double>(x) / y));
  return z == 0 ? y : z;
}

double SolarToJD(int D, int M, int Y) {
  // Integer arithmetic throughout, each quotient truncated toward zero.
  const bool gregorian = Y > 1582 || (Y == 1582 && M > 10) || (Y == 1582 && M == 10 && D > 14);
  if (gregorian) {
    // (M - 9) / 7 is -1 in January and February and 0 later, which rounding down would not give.
    // For 1 January 2000 the sum is 734000 - 3500 - 15 + 30 + 1 + 1721028.5 = 2451544.5.
    return 367 * Y - (7 * (Y + (M + 9) / 12)) / 4 - (3 * ((Y + (M - 9) / 7) / 100) + 3) / 4 + (275 * M) / 9 + D +
           1721028.5;
  }
  return 367 * Y - (7 * (Y + (M - 9) / 7) + 35007) / 4 + (275 * M) / 9 + D + 1729776.5;
}

SolarDate SolarFromJD(double JD) {
  // Julian days begin at noon; adding a half moves the boundary to midnight.
  const int Z = INT(JD + 0.5);
  int A = Z;
  // SolarToJD gives 2299160.5 for 15 October 1582, so both directions change calendar on the same
  // day.
  if (Z >= 2299161) {
    const int alpha = INT((Z - 1867216.25) / 36524.25);
    A = Z + 1 + alpha - INT(alpha / 4.0);
  }
  const int B = A + 1524;
  const int C = INT((B - 122.1) / 365.25);
  const int D1 = INT(365.25 * C);
  const int E = INT((B - D1) / 30.6001);
  const int day = INT(B - D1 - INT(30.6001 * E) + (JD + 0.5 - Z));
  // E runs from 4 for March to 15 for February, so 14 becomes January, and the first two months
  // need the later year below.
  const int month = E < 14 ? E - 1 : E - 13;
  const int year = month > 2 ? C - 4716 : C - 4715;
  return {day, month, year};
}

// Midnight in UTC+7 comes seven hours before 0h UT of the same date.
double LocalToJD(int D, int M, int Y) { return SolarToJD(D, M, Y) - kTimeZone; }

SolarDate LocalFromJD(double JD) { return SolarFromJD(JD + kTimeZone); }

double NewMoon(int k) {
  const double T = k / 1236.85;
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double dr = kDegree;
  double Jd1 = 2415020.75933 + 29.53058868 * k + 0.0001178 * T2 - 0.000000155 * T3;
  Jd1 += 0.00033 * std::sin((166.56 + 132.87 * T - 0.009173 * T2) * dr);
  const double M = 359.2242 + 29.10535608 * k - 0.0000333 * T2 - 0.00000347 * T3;      // sun's mean anomaly
  const double Mpr = 306.0253 + 385.81691806 * k + 0.0107306 * T2 + 0.00001236 * T3;  // moon's mean anomaly
  const double F = 21.2964 + 390.67050646 * k - 0.0016528 * T2 - 0.00000239 * T3;     // moon's argument of latitude
  double C1 = (0.1734 - 0.000393 * T) * std::sin(M * dr) + 0.0021 * std::sin(2 * dr * M);
  C1 = C1 - 0.4068 * std::sin(Mpr * dr) + 0.0161 * std::sin(dr * 2 * Mpr);
  C1 = C1 - 0.0004 * std::sin(dr * 3 * Mpr);
  C1 = C1 + 0.0104 * std::sin(dr * 2 * F) - 0.0051 * std::sin(dr * (M + Mpr));
  C1 = C1 - 0.0074 * std::sin(dr * (M - Mpr)) + 0.0004 * std::sin(dr * (2 * F + M));
  C1 = C1 - 0.0004 * std::sin(dr * (2 * F - M)) - 0.0006 * std::sin(dr * (2 * F + Mpr));
  C1 = C1 + 0.0010 * std::sin(dr * (2 * F - Mpr)) + 0.0005 * std::sin(dr * (2 * Mpr + M));
  const double deltaT = T < -11 ? 0.001 + 0.000839 * T + 0.0002261 * T2 - 0.00000845 * T3 - 0.000000081 * T * T3
                                : -0.000278 + 0.000265 * T + 0.000262 * T2;
  return Jd1 + C1 - deltaT;
}

double SunLongitude(double jdn) {
  const double T = (jdn - 2451545.0) / 36525;
  const double T2 = T * T;
  const double dr = kDegree;
  const double M = 357.52910 + 35999.05030 * T - 0.0001559 * T2 - 0.00000048 * T * T2;  // mean anomaly
  const double L0 = 280.46645 + 36000.76983 * T + 0.0003032 * T2;                       // mean longitude
  double DL = (1.914600 - 0.004817 * T - 0.000014 * T2) * std::sin(dr * M);
  DL += (0.019993 - 0.000101 * T) * std::sin(dr * 2 * M) + 0.000290 * std::sin(dr * 3 * M);
  double L = (L0 + DL) * dr;
  // L can be negative for dates before 2000; since INT rounds down, the result still lands between
  // 0 and 2 pi.
  L -= kPi * 2 * INT(L / (kPi * 2));
  return L;
}

SolarDate LunarMonth11(int Y) {
  const double off = LocalToJD(31, 12, Y) - kEpochNewMoon;
  const int k = INT(off / kSynodicMonth);
  SolarDate start = LocalFromJD(NewMoon(k));
  // If the sun is already past 270 degrees when this month starts, the solstice fell in the month
  // before.
  if (SunLongitude(DayJD(start)) > kWinterSolsticeLongitude) start = LocalFromJD(NewMoon(k - 1));
  return start;
}

std::vector<MonthStart> LunarYear(int Y) {
  const SolarDate month11A = LunarMonth11(Y - 1);
  const SolarDate month11B = LunarMonth11(Y);
  const double jdA = DayJD(month11A);
  // Rounded to the nearest number, because jdA is the midnight before the new moon itself and
  // rounding down could pick the preceding one.
  const int k = static_cast<int>(std::floor(0.5 + (jdA - kEpochNewMoon) / kSynodicMonth));
  // Twelve lunar months last about 354 days and thirteen about 384, so 365 tells them apart.
  const bool leapYear = DayJD(month11B) - jdA > 365.0;
  std::vector<MonthStart> months(leapYear ? 14 : 13);
  months.front() = StartOn(month11A);
  months.back() = StartOn(month11B);
  for (std::size_t i = 1; i + 1 < months.size(); ++i) months[i] = StartOn(LocalFromJD(NewMoon(k + static_cast<int>(i))));
  // Index 0 gets 11, index 1 gets 12 and index 2 gets MOD(13, 12) = 1.
  for (std::size_t i = 0; i < months.size(); ++i) months[i].lunarMonth = MOD(static_cast<int>(i) + 11, 12);
  if (leapYear) initLeapYear(months);
  return months;
}

void initLeapYear(std::vector<MonthStart>& months) {
  std::vector<int> sectors;
  sectors.reserve(months.size());
  for (const MonthStart& start : months) sectors.push_back(SolarTermSector(start));
  for (std::size_t i = 0; i + 1 < months.size(); ++i) {
    // Equal sectors at two successive starts mean that no major term began in month i. Only the
    // first such month becomes the leap month.
    if (sectors[i] != sectors[i + 1]) continue;
    // With i = 5, the number 4 becomes MOD(15, 12) = 3, the same as the entry before; the last
    // entry, index 13, goes from 12 back to 11.
    months[i].leap = 1;
    // The leap month repeats the number before it; every later month moves one place back.
    for (std::size_t j = i; j < months.size(); ++j) months[j].lunarMonth = MOD(static_cast<int>(j) + 10, 12);
    return;
  }
}

LunarDate Solar2Lunar(int D, int M, int Y) {
  int year = Y;
  std::vector<MonthStart> months = LunarYear(Y);
  const double dayNumber = LocalToJD(D, M, Y);
  // The last entry is month 11 of Y, so dates from there on need the following list.
  if (dayNumber >= DayJD(months.back())) {
    year = Y + 1;
    months = LunarYear(Y + 1);
  }
  std::size_t i = months.size() - 1;
  while (i > 0 && dayNumber < DayJD(months[i])) --i;
  const MonthStart& start = months[i];
  // Both values are local midnights, so their difference counts whole days and the first day gives
  // 1.
  const int lunarDay = static_cast<int>(dayNumber - DayJD(start)) + 1;
  // Months 11 and 12 at the head of the list belong to the previous lunar year; a December date
  // looked up with Y + 1 thus returns to Y.
  const int lunarYear = start.lunarMonth >= 11 ? year - 1 : year;
  return {lunarDay, start.lunarMonth, lunarYear, start.leap};
}

}  // namespace bf::lunar
