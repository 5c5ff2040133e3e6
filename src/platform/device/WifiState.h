#pragma once
// The wi-fi state a phone reports, read on the desktop from its network
// interfaces: enabled while any interface other than loopback is up,
// disabled when none is; none when the interfaces cannot be read.
#include <optional>

namespace bf {

enum class WifiStatus {
  WIFI_STATE_DISABLING = 0,
  WIFI_STATE_DISABLED = 1,
  WIFI_STATE_ENABLING = 2,
  WIFI_STATE_ENABLED = 3,
  WIFI_STATE_UNKNOWN = 4,
};

namespace WifiState {
std::optional<WifiStatus> Read();
// The platform's API level; a desktop has none, so 0.
int ApiLevel();
}  // namespace WifiState

}  // namespace bf
