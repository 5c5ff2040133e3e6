#pragma once
// Facts about the device the game runs on.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace bf {

enum class SystemLanguage { English, Spanish, Russian, Other };

namespace Device {
// From LC_ALL, then LC_MESSAGES, then LANG (the first that is set and not empty).
SystemLanguage Language();
// Local date and time, and its offset from UTC in minutes.
struct LocalTime {
  int year, month, day, hour, minute, second;
  int utcOffsetMinutes;
};
LocalTime Now();
// "+07:00" style offset text.
std::string UtcOffsetText(int utcOffsetMinutes);
// The minutes of such a text ("-05:30" is -330); none for anything else or
// beyond 14 hours either way.
std::optional<int> ParseUtcOffset(std::string_view text);
// Some network interface other than the loopback is up and has an address
// (reachability only: nothing is sent).
bool HasNetworkReachability();
// The game's version, "0.1.0".
std::string_view AppVersion();
}  // namespace Device

}  // namespace bf
