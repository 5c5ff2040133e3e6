#pragma once
// The clock's settings, from the "clock" section of assets/Settings/services.json:
//
//   "clock": { "urls": ["https://...", ...],      the sites whose "date" header gives the time, tried in order
//              "requestTimeoutSeconds": 5,        one request's time limit
//              "retryCapSeconds": 60,             the longest wait between two tries while offline
//              "caFile": "" }                     certificates to trust instead of the system's
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bf {

class World;

struct ClockSettings {
  std::vector<std::string> urls;
  double requestTimeoutSeconds = 5.0;
  float retryCapSeconds = 60.0f;
  std::string caFile;

  // Values of the wrong kind, and addresses that are not https://, are logged and skipped.
  static ClockSettings Read(const nlohmann::json& section);
  static ClockSettings Of(World& world);
};

}  // namespace bf
