/*
 * Answers questions about the machine from the environment, the system clock and the list of
 * network interfaces. Nothing is cached here, so each call looks again. The offset that Now gives
 * in minutes is the form that UtcOffsetText writes as text and ParseUtcOffset reads back.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace bf::Device {

namespace {

// The locale setting that decides the language of messages.
std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

SystemLanguage Language() {
  const std::string_view locale = MessagesLocale();
  // "es_ES.UTF-8@euro" -> "es".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  // With no locale set the code is empty and counts as English, as does "C.UTF-8", which is cut to
  // "C".
  if (code.empty() || code == "C" || code == "POSIX" || code == "en") return SystemLanguage::English;
  if (code == "es") return SystemLanguage::Spanish;
  if (code == "ru") return SystemLanguage::Russian;
  return SystemLanguage::Other;
}

LocalTime Now() {
  // localtime_r need not look at TZ again; tzset makes a changed zone count.
  tzset();
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, and gives the offset in seconds: 19800
  // becomes 330 minutes.
  return {local.tm_year + 1900, local.tm_mon + 1,         local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec,         static_cast<int>(local.tm_gmtoff / 60)};
}

std::string UtcOffsetText(int utcOffsetMinutes) {
  const char sign = utcOffsetMinutes < 0 ? '-' : '+';
  // The sign is split off first, as division and remainder would each carry it: -330 gives '-', 5
  // and 30, so "-05:30".
  const int magnitude = std::abs(utcOffsetMinutes);
  return fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

std::optional<int> ParseUtcOffset(std::string_view text) {
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  // The length was checked above, so these fixed positions exist.
  for (int i : {1, 2, 4, 5}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const int hours = (text[1] - '0') * 10 + (text[2] - '0');
  const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
  constexpr int kWidestOffsetMinutes = 14 * 60;
  const int magnitude = hours * 60 + minutes;
  // Two digits allow up to 99 hours, so the limit is put on the total: "+14:00" is 840 and passes,
  // "+14:01" is 841 and does not.
  if (minutes > 59 || magnitude > kWidestOffsetMinutes) return std::nullopt;
  return text[0] == '-' ? -magnitude : magnitude;
}

std::string_view AppVersion() { return BONEFALL_VERSION; }

bool HasNetworkReachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // One entry must meet all the conditions by itself, and the first that does ends the loop. The
    // address can be null for an interface that has none.
    reachable = entry->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                (flags & IFF_LOOPBACK) == 0;
  }
  // The list was allocated by getifaddrs and has to be released after the last entry is read.
  freeifaddrs(list);
  return reachable;
}

}  // namespace bf::Device
