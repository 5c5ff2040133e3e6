#include "services/RemoteAdSettings.h"

#include <algorithm>
#include <climits>

#include "platform/core/Log.h"
#include "platform/remote/RemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "services/ConstRemoteConfig.h"

namespace bf::RemoteAdSettings {

namespace {
using Kind = RemoteAdSetting::Kind;
namespace Key = ConstRemoteConfig;
}  // namespace

const std::vector<RemoteAdSetting>& All() {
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
    out[platform + s.remoteKey] = s.kind == Kind::Flag ? nlohmann::json(s.defaultValue != 0.0)
                                                       : nlohmann::json(static_cast<long long>(s.defaultValue));
  }
  return out;
}

void GetData(const RemoteConfigService& service, const std::string& platform, SettingsStore& store) {
  for (const RemoteAdSetting& s : All()) {
    const RemoteValue value = service.GetValue(platform + s.remoteKey);
    switch (s.kind) {
      case Kind::Flag:
        store.SetInt(s.storeKey, value.BooleanValue() ? 1 : 0);
        break;
      case Kind::Seconds: {
        const double seconds = static_cast<double>(value.LongValue());
        const double kept = s.minimum ? std::max(seconds, *s.minimum) : seconds;
        if (kept != seconds) log::Warn("remote config: \"{}\" of {} s raised to {} s", s.storeKey, seconds, kept);
        store.SetFloat(s.storeKey, static_cast<float>(std::min(kept, static_cast<double>(INT_MAX))));
        break;
      }
      case Kind::Count:
        store.SetInt(s.storeKey, static_cast<int>(std::clamp<long long>(value.LongValue(), INT_MIN, INT_MAX)));
        break;
    }
  }
  log::Error("CanShowAdsPLay : {}       showAdsPlay", store.GetInt("ShowAdsPlay") == 1 ? "True" : "False");
}

}  // namespace bf::RemoteAdSettings
