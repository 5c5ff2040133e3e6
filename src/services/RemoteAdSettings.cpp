/*
 * Describes the remote advert settings in one table and copies their values into the local store.
 * Defaults and GetData both walk that table and build the remote key as platform plus remoteKey,
 * so a new row reaches both. The row's kind decides how a value is read and stored: a flag as 0 or
 * 1, seconds as a float with an optional floor, a count as an int.
 */
#include "services/RemoteAdSettings.h"

#include <algorithm>
#include <climits>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "services/ConstRemoteConfig.h"
#include "services/RemoteConfigSource.h"

namespace bf::RemoteAdSettings {

namespace {
using Kind = RemoteAdSetting::Kind;
namespace Key = ConstRemoteConfig;
}  // namespace

const std::vector<RemoteAdSetting>& All() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<RemoteAdSetting> kAll = {
      {Key::firstTime, "OpenAdsOnAwake", Kind::Flag, 1, std::nullopt},
      {Key::timeIntersitialDefault, "TimeShowAds", Kind::Seconds, 20, kMinSecondsBetweenAds},
      {Key::showAdsIngame, "CanShowAdsIngame", Kind::Flag, 0, std::nullopt},
      {Key::timeShowAdsIngame, "TimeShowAdsIngame", Kind::Seconds, 40, kMinSecondsBetweenAds},
      {Key::showadsAOA, "CanShowAOA", Kind::Flag, 1, std::nullopt},
      {Key::countShowAOA, "aoa_show", Kind::Count, 2, std::nullopt},
      {Key::showAdsPlay, "ShowAdsPlay", Kind::Flag, 0, std::nullopt},
  };
  return kAll;
}

std::map<std::string, nlohmann::json> Defaults(const std::string& platform) {
  std::map<std::string, nlohmann::json> out;
  for (const RemoteAdSetting& s : All()) {
    // The JSON type follows the kind, boolean for a flag and whole number otherwise; the cast
    // would cut off a fraction in a default.
    out[platform + s.remoteKey] = s.kind == Kind::Flag ? nlohmann::json(s.defaultValue != 0.0)
                                                       : nlohmann::json(static_cast<long long>(s.defaultValue));
  }
  return out;
}

void GetData(const RemoteConfigSource& remote, const std::string& platform, SettingsStore& store) {
  for (const RemoteAdSetting& s : All()) {
    const std::string key = platform + s.remoteKey;
    switch (s.kind) {
      case Kind::Flag:
        store.SetInt(s.storeKey, remote.GetBool(key) ? 1 : 0);
        break;
      case Kind::Seconds: {
        const double seconds = static_cast<double>(remote.GetLong(key));
        // A row without a minimum keeps the value as it is. With a floor of 10, for instance, 3
        // would be stored as 10 and 25 left alone.
        const double kept = s.minimum ? std::max(seconds, *s.minimum) : seconds;
        if (kept != seconds) log::Warn("remote config: \"{}\" of {} s raised to {} s", s.storeKey, seconds, kept);
        store.SetFloat(s.storeKey, static_cast<float>(std::min(kept, static_cast<double>(INT_MAX))));
        break;
      }
      case Kind::Count:
        // Clamped before the cast because the remote value is wider than int: 3000000000 is stored
        // as 2147483647.
        store.SetInt(s.storeKey, static_cast<int>(std::clamp<long long>(remote.GetLong(key), INT_MIN, INT_MAX)));
        break;
    }
  }
  log::Error("CanShowAdsPLay : {}       showAdsPlay", store.GetInt("ShowAdsPlay") == 1 ? "True" : "False");
}

}  // namespace bf::RemoteAdSettings
