/*
 * Builds the network's settings by starting from the defaults and overwriting just the values that
 * the JSON supplies in a usable form. Load turns a resource into a JSON object, or gives up and
 * returns the defaults; FromJson then walks the object, handing single values to the small readers
 * and each format's section to ReadFormat. A bad value therefore costs only itself, and the rest
 * of the document still counts.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {

using nlohmann::json;

// For values with a lower limit only: clamping against this leaves every finite double above that
// limit as it was read.
constexpr double kUnbounded = std::numeric_limits<double>::max();

// A number at `key`, clamped to [lo, hi]; a value of another type keeps the default.
template <class T>
void ReadNumber(const json& section, const char* where, const char* key, T& value, double lo, double hi) {
  // The name in `where` serves the log lines only; the lookup is in `section` itself.
  const auto it = section.find(key);
  if (it == section.end()) return;
  if (!it->is_number()) {
    log::Error("ad network settings: {}.{} is not a number; keeping {}", where, key, value);
    return;
  }
  const double read = it->get<double>();
  const double kept = std::clamp(read, lo, hi);
  // Compared as doubles, before the cast, so rounding to float is not reported as out of range. A
  // fillRate of 1.4 with limits 0 and 1 is logged and becomes 1.
  if (kept != read) log::Error("ad network settings: {}.{} = {} is out of range; using {}", where, key, read, kept);
  value = static_cast<T>(kept);
}

void ReadBool(const json& section, const char* where, const char* key, bool& value) {
  const auto it = section.find(key);
  if (it == section.end()) return;
  if (it->is_boolean()) {
    value = it->get<bool>();
  } else {
    log::Error("ad network settings: {}.{} is not true or false; keeping {}", where, key, value);
  }
}

// [min, max] or one number for both; a reversed pair is put in order.
template <class T>
void ReadRange(const json& section, const char* where, const char* key, T& min, T& max) {
  const auto it = section.find(key);
  if (it == section.end()) return;
  double lo = 0.0, hi = 0.0;
  if (it->is_number()) {
    lo = hi = it->get<double>();
  } else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    lo = (*it)[0].get<double>();
    hi = (*it)[1].get<double>();
  } else {
    log::Error("ad network settings: {}.{} is neither a number nor [min, max]; keeping [{}, {}]", where, key, min, max);
    return;
  }
  // Negatives are raised to 0 before the pair is ordered, so [3, -1] first becomes 3 and 0 and
  // ends as min 0, max 3.
  if (lo < 0.0 || hi < 0.0) {
    log::Error("ad network settings: {}.{} is negative; using 0 instead", where, key);
    lo = std::max(lo, 0.0);
    hi = std::max(hi, 0.0);
  }
  min = static_cast<T>(std::min(lo, hi));
  max = static_cast<T>(std::max(lo, hi));
}

// A format without a section keeps its defaults silently; within a section, each missing key does
// the same.
void ReadFormat(const json& document, const char* key, AdFormatSettings& format) {
  const auto it = document.find(key);
  if (it == document.end()) return;
  if (!it->is_object()) {
    log::Error("ad network settings: {} is not an object; keeping its defaults", key);
    return;
  }
  const json& s = *it;
  ReadNumber(s, key, "fillRate", format.fillRate, 0.0, 1.0);
  ReadRange(s, key, "loadSeconds", format.loadSecondsMin, format.loadSecondsMax);
  // A zero-length advert would close in the frame it opens.
  ReadNumber(s, key, "showSeconds", format.showSeconds, 0.1, kUnbounded);
  // The upper limit is the showSeconds read just above, so the order of these two lines matters:
  // with showSeconds 5, a closeAfterSeconds of 8 becomes 5.
  ReadNumber(s, key, "closeAfterSeconds", format.closeAfterSeconds, 0.0, format.showSeconds);
  ReadRange(s, key, "revenue", format.revenueMin, format.revenueMax);
  ReadNumber(s, key, "clickRate", format.clickRate, 0.0, 1.0);
}

}  // namespace

AdFormatSettings& AdNetworkSettings::For(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return appOpen;
    case AdFormat::Banner: return banner;
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::Rewarded: return rewarded;
  }
  // Reached only by a value outside the enum, which gets the interstitial settings.
  return interstitial;
}

const AdFormatSettings& AdNetworkSettings::For(AdFormat format) const {
  // Shares the switch of the other overload. This relies on that one only picking a member and
  // writing nothing, since the object here may really be const.
  return const_cast<AdNetworkSettings&>(*this).For(format);
}

AdNetworkSettings AdNetworkSettings::Load(const Resources& resources, std::string_view path) {
  const auto text = resources.LoadText(path);
  if (!text) return AdNetworkSettings{};
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the check below catches it together with valid JSON of the wrong shape.
  const json document = json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    log::Error("ad network settings: {} is not a JSON object; using the defaults", path);
    return AdNetworkSettings{};
  }
  return FromJson(document);
}

AdNetworkSettings AdNetworkSettings::FromJson(const json& document) {
  AdNetworkSettings settings;
  // The top-level values sit directly in the document; there is no "network" section to look for.
  ReadNumber(document, "network", "initialiseSeconds", settings.initialiseSeconds, 0.0, kUnbounded);
  ReadBool(document, "network", "online", settings.online);
  if (const auto consent = document.find("consent"); consent != document.end() && consent->is_object()) {
    ReadBool(*consent, "consent", "region", settings.consentRegion);
    ReadBool(*consent, "consent", "granted", settings.consentGranted);
    ReadNumber(*consent, "consent", "answerSeconds", settings.consentAnswerSeconds, 0.0, kUnbounded);
    if (const auto country = consent->find("country"); country != consent->end() && country->is_string()) {
      settings.countryCode = country->get<std::string>();
    }
  }
  if (const auto sources = document.find("sources"); sources != document.end()) {
    // Gathered apart from the settings, so an unusable list leaves the default source in place.
    // Empty strings and other types are skipped: ["", 3, "A"] gives just "A". The sources thus
    // never end up empty.
    std::vector<std::string> names;
    if (sources->is_array()) {
      for (const json& name : *sources) {
        if (name.is_string() && !name.get<std::string>().empty()) names.push_back(name.get<std::string>());
      }
    }
    if (names.empty()) {
      log::Error("ad network settings: sources holds no name; keeping '{}'", settings.sources.front());
    } else {
      settings.sources = std::move(names);
    }
  }
  ReadFormat(document, "appOpen", settings.appOpen);
  ReadFormat(document, "banner", settings.banner);
  ReadFormat(document, "interstitial", settings.interstitial);
  ReadFormat(document, "rewarded", settings.rewarded);
  return settings;
}

}  // namespace bf
