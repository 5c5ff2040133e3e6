/*
 * Derives a wi-fi status from the network interfaces Linux lists under /sys/class/net, wired ones
 * included.
 */
#include "platform/device/WifiState.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace bf::WifiState {

std::optional<WifiStatus> Read() {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator interfaces("/sys/class/net", error);
  if (error) return std::nullopt;
  for (const fs::directory_entry& entry : interfaces) {
    // Loopback does not lead to a network, so it must not count as a connection.
    if (entry.path().filename() == "lo") continue;
    std::ifstream state(entry.path() / "operstate");
    std::string word;
    // Some virtual interfaces report "unknown" while they carry traffic.
    if (state >> word && (word == "up" || word == "unknown")) return WifiStatus::WIFI_STATE_ENABLED;
  }
  // Reached when no interface qualified; one whose operstate cannot be read is passed over.
  return WifiStatus::WIFI_STATE_DISABLED;
}

int ApiLevel() { return 0; }

}  // namespace bf::WifiState
