/*
 * Builds a name beside a given file from its path, a label and the current UTC second, then
 * numbers it until it is free.
 */
#include "platform/settings/TimestampedSibling.h"

#include <time.h>

#include <ctime>
#include <string>
#include <system_error>

namespace bf {

namespace {

// "20250131-154502".
std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

std::filesystem::path TimestampedSibling(const std::filesystem::path& file, std::string_view label) {
  const std::string stem = file.string() + "." + std::string(label) + "-" + UtcNow();
  std::filesystem::path name = stem;
  std::error_code error;
  // If the existence check itself fails, it yields false, so the loop ends with the name at hand.
  for (int attempt = 2; std::filesystem::exists(name, error); ++attempt) name = stem + "-" + std::to_string(attempt);
  return name;
}

}  // namespace bf
