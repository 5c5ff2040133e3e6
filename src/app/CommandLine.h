#pragma once
// The bonefall command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace bf {

struct LaunchOptions {
  enum class Mode { Play, Headless, Help };
  Mode mode = Mode::Play;
  int frames = 0;          // headless: frames to run; windowed: 0 runs until closed
  std::string dataDir;     // empty: the default data folder
  std::optional<std::uint32_t> seed;
  std::string demo;        // a demo scene instead of the game
  std::string screenshot;  // write the last frame to this PNG file
  // --clock: the device's local time at start-up (the game clock starts there
  // and runs offline); --utc-offset: the device's zone (default: the machine's).
  std::optional<DateTime> clock;
  std::optional<int> utcOffsetMinutes;
  std::string input;       // a script of taps, keys and screenshots (InputScript.h)
  std::optional<int> map;  // start a run on this map; none opens the main menu
  std::string replay;      // a replay file to watch instead of playing
  // --remote-config: the remote configuration document, a file or an https://
  // address; empty: assets/remote-config.json.
  std::string remoteConfig;
};

struct ParseResult {
  LaunchOptions options;
  std::string error;  // one line; empty when the command line is fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// Reads a whole decimal number in [min, max]; none for anything else ("12x", "", "1e3").
std::optional<long long> ParseInteger(const std::string& text, long long min, long long max);
std::optional<double> ParseReal(const std::string& text);

}  // namespace bf
