/*
 * Turns the words after "sim" into a SimOptions, and holds the help text that describes them. The
 * parser walks the words once from left to right, starting from the defaults in SimOptions, and
 * stops at the first word it refuses or at a request for help. It checks only the form and range
 * of each value. Whether an id, a prop place or a pose exists is decided later, when RunSimulator
 * has a catalogue and a scene to ask.
 */
#include "app/SimCommandLine.h"

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "platform/core/Echo.h"

namespace bf {

// The defaults quoted here are plain text, so a change to one in SimOptions has to be repeated by
// hand.
std::string SimUsageText() {
  return "Usage: bonefall sim [options]\n"
         "Plays whole runs headless with the game's own code and reports them.\n"
         "\n"
         "  --map ID            map to play (default 1)\n"
         "  --stickman ID       stick man (default: the profile's current one)\n"
         "  --vehicle ID        vehicle, 0 for on foot (default 0)\n"
         "  --pose N            pose index in the vehicle's pose list (default 0)\n"
         "  --prop HOLDER=PROP  put prop PROP on the map's prop place HOLDER (repeatable)\n"
         "  --force F           launch strength from 0 to 1 (default 0.5)\n"
         "  --eject-at SECONDS  eject the stick man this long after the launch\n"
         "  --seed S            seed of the game's random generator\n"
         "  --max-seconds T     give up after T seconds of game time (default 60)\n"
         "  --repeat N          reset and run N times, then print a speed summary\n"
         "  --data-dir DIR      use the real save in DIR (default: a fresh one in memory)\n"
         "  --memory-if-busy    when another copy plays on DIR, use a fresh save in memory\n"
         "                      instead of giving up\n"
         "  --json              one JSON object per run\n"
         "  --events            with --json, list the analytics events each run sent\n"
         "  --tunnels           report the stick man's and vehicle's parts that passed\n"
         "                      through the ground, a wall or a hazard\n"
         "  --path              with --json, where the rider's spine went: [seconds after\n"
         "                      the launch, x, y] every quarter second\n"
         "  --replay FILE       play the run of a replay file again and report it (the\n"
         "                      run's set-up, seed and input come from the file)\n";
}

// An option given twice keeps its last value, except --prop, which adds a pair each time.
SimParseResult ParseSimCommandLine(const std::vector<std::string>& args) {
  SimParseResult result;
  SimOptions& o = result.options;
  // The options read so far stay in the result, so a caller has to look at the error before using
  // them.
  auto fail = [&](std::string message) {
    result.error = "bonefall sim: " + std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Read ahead but not yet consumed: an option that takes a value must move i past it, or the
    // loop would read the value as an option. Empty when the option is the last word.
    const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
    auto whole = [&](long long min, long long max) {
      ++i;
      return ParseInteger(value, min, max);
    };
    auto real = [&] {
      ++i;
      return ParseReal(value);
    };
    // Ends the parse at once, so words after it go unchecked, while a bad word before it is still
    // refused.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      return result;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--memory-if-busy") {
      o.memoryIfBusy = true;
    } else if (arg == "--events") {
      o.events = true;
    } else if (arg == "--tunnels") {
      o.tunnels = true;
    } else if (arg == "--path") {
      o.path = true;
    } else if (arg == "--map") {
      auto n = whole(1, 100000);
      if (!n) return fail(fmt::format("--map needs a map id, got '{}'", Echo(value)));
      o.map = static_cast<int>(*n);
    } else if (arg == "--stickman") {
      auto n = whole(1, 100000);
      if (!n) return fail(fmt::format("--stickman needs a stick man id, got '{}'", Echo(value)));
      o.stickman = static_cast<int>(*n);
    } else if (arg == "--vehicle") {
      // Starts at 0, unlike the map and stick man ids, because 0 means on foot.
      auto n = whole(0, 100000);
      if (!n) return fail(fmt::format("--vehicle needs a vehicle id (0 for on foot), got '{}'", Echo(value)));
      o.vehicle = static_cast<int>(*n);
    } else if (arg == "--pose") {
      auto n = whole(0, 1000);
      if (!n) return fail(fmt::format("--pose needs a pose index, got '{}'", Echo(value)));
      o.pose = static_cast<int>(*n);
    } else if (arg == "--prop") {
      ++i;
      // Splits at the first equals sign: "2=14" gives holder 2 and prop 14. Without one, both stay
      // empty and the pair is refused.
      const auto eq = value.find('=');
      auto holder = eq == std::string::npos ? std::nullopt : ParseInteger(value.substr(0, eq), 0, 1000);
      auto prop = eq == std::string::npos ? std::nullopt : ParseInteger(value.substr(eq + 1), 0, 100000);
      if (!holder || !prop) return fail(fmt::format("--prop needs HOLDER=PROP, got '{}'", Echo(value)));
      o.props.emplace_back(static_cast<int>(*holder), static_cast<int>(*prop));
    } else if (arg == "--force") {
      auto f = real();
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!f || !(*f >= 0.0 && *f <= 1.0)) return fail(fmt::format("--force needs a value from 0 to 1, got '{}'", Echo(value)));
      o.force = static_cast<float>(*f);
    } else if (arg == "--eject-at") {
      auto f = real();
      if (!f || !(*f >= 0.0 && *f < 1e6)) return fail(fmt::format("--eject-at needs seconds, got '{}'", Echo(value)));
      o.ejectAtSeconds = static_cast<float>(*f);
    } else if (arg == "--seed") {
      // The upper bound is the largest 32-bit unsigned value, so the cast below loses nothing.
      auto n = whole(0, 4294967295LL);
      if (!n) return fail(fmt::format("--seed needs a whole number from 0 to 4294967295, got '{}'", Echo(value)));
      o.seed = static_cast<std::uint32_t>(*n);
    } else if (arg == "--max-seconds") {
      auto f = real();
      // Zero itself is refused. The limit counts game time from the press of the force button, so
      // charging uses some of it.
      if (!f || !(*f > 0.0 && *f <= 3600.0)) return fail(fmt::format("--max-seconds needs 0 to 3600 seconds, got '{}'", Echo(value)));
      o.maxSeconds = static_cast<float>(*f);
    } else if (arg == "--repeat") {
      auto n = whole(1, 100000);
      if (!n) return fail(fmt::format("--repeat needs a whole number from 1, got '{}'", Echo(value)));
      o.repeat = static_cast<int>(*n);
    } else if (arg == "--replay") {
      ++i;
      // An empty name must not get through, since RunSimulator takes an empty replay to mean an
      // ordinary run.
      if (value.empty()) return fail("--replay needs a replay file");
      o.replay = value;
    } else if (arg == "--data-dir") {
      ++i;
      // An empty folder would otherwise select the throw-away save in memory.
      if (value.empty()) return fail("--data-dir needs a folder");
      o.dataDir = value;
    } else {
      return fail(fmt::format("unknown option '{}' (see bonefall sim --help)", Echo(arg)));
    }
  }
  return result;
}

}  // namespace bf
