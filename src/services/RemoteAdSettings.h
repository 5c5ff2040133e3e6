#pragma once
// The advert pacing values the remote configuration sets: which remote key
// goes to which settings-store key, how it is read, and its default (the
// value the store reads before any fetch, registered with the service too, so
// a key the service does not hold keeps the default instead of becoming 0).
// GetData is the one writer of these store keys from remote values; the
// bridge's GetData and the remote configuration's fetch both come here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bf {

class RemoteConfigSource;
class SettingsStore;

struct RemoteAdSetting {
  enum class Kind { Flag, Seconds, Count };  // stored as int 1/0, float whole seconds, int truncated
  const char* remoteKey;
  const char* storeKey;
  Kind kind;
  double defaultValue;
  std::optional<double> minimum;  // a remote value below it is raised to it
};

namespace RemoteAdSettings {

// Fewer seconds between interstitials than this would show one on nearly
// every screen change; a remote 0 or a typo must not do that to players.
inline constexpr double kMinSecondsBetweenAds = 10.0;

const std::vector<RemoteAdSetting>& All();
// The defaults under their prefixed remote keys, for RemoteConfigService::SetDefaults.
std::map<std::string, nlohmann::json> Defaults(const std::string& platform);
// Reads every key (prefixed with `platform`) from the active values into the store.
void GetData(const RemoteConfigSource& remote, const std::string& platform, SettingsStore& store);

}  // namespace RemoteAdSettings

}  // namespace bf
