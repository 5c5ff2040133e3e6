#pragma once
// `bonefall sim ...`: one or more whole runs played headless by the game code.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bf {

struct SimOptions {
  int map = 1;
  std::optional<int> stickman;  // none: the profile's current stick man
  int vehicle = 0;              // 0: on foot
  int pose = 0;
  std::vector<std::pair<int, int>> props;  // holder index -> prop id
  float force = 0.5f;
  std::optional<float> ejectAtSeconds;
  std::uint32_t seed = 5489u;
  float maxSeconds = 60.0f;
  int repeat = 1;
  std::string dataDir;  // empty: a fresh store in memory
  bool memoryIfBusy = false;  // another copy on dataDir: play in memory instead of exit code 2
  bool json = false;
  bool events = false;  // with json: the run's analytics events in its report
  bool tunnels = false;  // watch the run's bodies for passages through solid things
  bool path = false;     // with json: where the rider's "spine1" went, a point a quarter second
  std::string replay;   // a replay file: its run is played again instead of one set up here
  bool help = false;
};

struct SimParseResult {
  SimOptions options;
  std::string error;  // one line; empty when fine
};

// `args` are the words after "sim".
SimParseResult ParseSimCommandLine(const std::vector<std::string>& args);
std::string SimUsageText();

}  // namespace bf
