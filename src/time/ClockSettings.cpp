/*
 * Turns the clock section of the service settings into a ClockSettings value. Read starts from the
 * struct's defaults and replaces those for which the JSON has a usable value, so one bad entry
 * does not cost the others.
 */
#include "time/ClockSettings.h"

#include "platform/core/Log.h"
#include "platform/core/ServiceSettings.h"

namespace bf {

namespace {

constexpr std::string_view kHttps = "https://";

double PositiveNumber(const nlohmann::json& section, const char* key, double fallback) {
  return ServiceSettings::PositiveNumber(section, "clock", key, fallback);
}

}  // namespace

ClockSettings ClockSettings::Read(const nlohmann::json& section) {
  ClockSettings settings;
  if (const auto urls = section.find("urls"); urls != section.end()) {
    if (!urls->is_array()) log::Warn("clock settings: \"urls\" must be a list of https:// addresses");
    // A value that is not a list is swapped for an empty array, so nothing is read after the
    // warning.
    for (const auto& url : urls->is_array() ? *urls : nlohmann::json::array()) {
      if (url.is_string() && url.get<std::string>().starts_with(kHttps)) {
        settings.urls.push_back(url.get<std::string>());
      } else {
        log::Warn("clock settings: skipping {}, not an https:// address", url.dump());
      }
    }
  }
  // Reached for a missing list as well as for one whose entries were all skipped.
  if (settings.urls.empty()) log::Warn("clock settings: no address to read the time from; the clock stays on the device time");
  settings.requestTimeoutSeconds = PositiveNumber(section, "requestTimeoutSeconds", settings.requestTimeoutSeconds);
  settings.retryCapSeconds = static_cast<float>(PositiveNumber(section, "retryCapSeconds", settings.retryCapSeconds));
  if (const auto ca = section.find("caFile"); ca != section.end() && ca->is_string()) settings.caFile = ca->get<std::string>();
  return settings;
}

ClockSettings ClockSettings::Of(World& world) { return Read(ServiceSettings::Of(world).Section("clock")); }

}  // namespace bf
