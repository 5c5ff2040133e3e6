/*
 * Turns the argument list into LaunchOptions in one pass from left to right, then checks the
 * options against each other. An option with a value pulls in the next argument, converts it with
 * a strict reader and stores it; the first bad one ends the parse with a one-line error. Rules
 * that span several options wait until the loop is done, so their order on the line does not
 * matter. Input scripts read their numbers with the same two number readers.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "platform/core/Echo.h"
#include "platform/device/Device.h"
#include "time/DateFormat.h"

namespace bf {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of end and gives none. A leading minus is read, a leading plus or space
// is not, and a number too large for long long comes back as an error in ec.
std::optional<long long> ParseInteger(const std::string& text, long long min, long long max) {
  long long value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

// Keeps the whole-text rule of ParseInteger but has no range. from_chars ignores the locale, so
// the decimal mark is a point on every machine, and an exponent is read: "1e3" gives 1000.
std::optional<double> ParseReal(const std::string& text) {
  double value = 0.0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string UsageText() {
  return "Usage: bonefall [options]\n"
         "       bonefall sim [sim options]        (bonefall sim --help)\n"
         "\n"
         "Options:\n"
         "  --headless          run without window, GPU or sound (needs --frames)\n"
         "  --frames N          run N frames, then exit\n"
         "  --data-dir DIR      keep the save file in DIR (default: $BONEFALL_DATA_DIR,\n"
         "                      $XDG_DATA_HOME/bonefall or ~/.local/share/bonefall)\n"
         "  --seed S            seed the game's random generator\n"
         "  --map N             start a run on map N instead of opening the main menu\n"
         "  --demo NAME         show an engine demo scene instead of the game (ui)\n"
         "  --screenshot FILE   write the last frame to FILE (PNG); use with --frames\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
         "                      start the device clock at this local time (no online time)\n"
         "  --utc-offset +HH:MM the device's offset from UTC for --clock (default: this machine's)\n"
         "  --input FILE        play the taps, keys and screenshots listed in FILE\n"
         "                      (lines: FRAME tap X Y | FRAME key NAME | FRAME shot PNG)\n"
         "  --replay FILE       watch a kept run again (a file of the data folder's replays/)\n"
         "  --remote-config SOURCE\n"
         "                      read the remote configuration from this file or https:// address\n"
         "                      (default: assets/remote-config.json)\n"
         "  --help              show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  LaunchOptions& o = result.options;
  // Hands back the whole result, so options read before the error are still in it; a caller has to
  // look at error before using them.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop index past the value, so it is not read again as an option. It takes whatever
    // comes next: in "--frames --headless" the value is "--headless", which then fails as a
    // number. None at the end of the line.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // Returns at once: later arguments are not read and the checks after the loop are skipped,
      // but a bad option before it has already failed.
      o.mode = LaunchOptions::Mode::Help;
      return result;
    } else if (arg == "--headless") {
      o.mode = LaunchOptions::Mode::Headless;
    } else if (arg == "--frames") {
      auto v = value();
      // The upper limit fits an int, so the cast below loses nothing. A missing value takes the
      // same error path as a bad one and is quoted as empty.
      auto n = v ? ParseInteger(*v, 1, 100000000) : std::nullopt;
      if (!n) return fail(fmt::format("bonefall: --frames needs a whole number of frames from 1, got '{}'", Echo(v.value_or(""))));
      o.frames = static_cast<int>(*n);
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return fail("bonefall: --data-dir needs a folder");
      o.dataDir = *v;
    } else if (arg == "--seed") {
      auto v = value();
      // The upper limit is the largest 32-bit unsigned value, so each accepted seed survives the
      // cast unchanged.
      auto n = v ? ParseInteger(*v, 0, 4294967295LL) : std::nullopt;
      if (!n) return fail(fmt::format("bonefall: --seed needs a whole number from 0 to 4294967295, got '{}'", Echo(v.value_or(""))));
      o.seed = static_cast<std::uint32_t>(*n);
    } else if (arg == "--map") {
      auto v = value();
      auto n = v ? ParseInteger(*v, 1, 1000) : std::nullopt;
      if (!n) return fail(fmt::format("bonefall: --map needs a map id, got '{}'", Echo(v.value_or(""))));
      o.map = static_cast<int>(*n);
    } else if (arg == "--demo") {
      auto v = value();
      if (!v || v->empty()) return fail("bonefall: --demo needs a demo name (ui)");
      o.demo = *v;
    } else if (arg == "--screenshot") {
      auto v = value();
      if (!v || v->empty()) return fail("bonefall: --screenshot needs a file name");
      o.screenshot = *v;
    } else if (arg == "--clock") {
      auto v = value();
      o.clock = v ? ParseDate(*v, "yyyy-MM-dd HH:mm:ss") : std::nullopt;
      if (!o.clock) return fail(fmt::format("bonefall: --clock needs \"YYYY-MM-DD HH:MM:SS\", got '{}'", v.value_or("")));
    } else if (arg == "--utc-offset") {
      auto v = value();
      o.utcOffsetMinutes = v ? Device::ParseUtcOffset(*v) : std::nullopt;
      if (!o.utcOffsetMinutes) return fail(fmt::format("bonefall: --utc-offset needs +HH:MM or -HH:MM, got '{}'", v.value_or("")));
    } else if (arg == "--input") {
      auto v = value();
      if (!v || v->empty()) return fail("bonefall: --input needs a script file");
      o.input = *v;
    } else if (arg == "--replay") {
      auto v = value();
      if (!v || v->empty()) return fail("bonefall: --replay needs a replay file");
      o.replay = *v;
    } else if (arg == "--remote-config") {
      auto v = value();
      if (!v || v->empty() || (v->find("://") != std::string::npos && !v->starts_with("https://"))) {
        return fail(fmt::format("bonefall: --remote-config needs a file or an https:// address, got '{}'", Echo(v.value_or(""))));
      }
      o.remoteConfig = *v;
    } else {
      return fail(fmt::format("bonefall: unknown option '{}' (see bonefall --help)", Echo(arg)));
    }
  }
  // With no window to close, something else has to end the run: a frame count, a script or a
  // replay.
  if (o.mode == LaunchOptions::Mode::Headless && o.frames == 0 && o.input.empty() && o.replay.empty()) {
    return fail("bonefall: --headless needs --frames N (or --input)");
  }
  // StartGameClock uses the offset only together with a set clock, so alone it would silently do
  // nothing.
  if (o.utcOffsetMinutes && !o.clock) return fail("bonefall: --utc-offset needs --clock");
  if (!o.screenshot.empty() && o.frames == 0) return fail("bonefall: --screenshot needs --frames N");
  if (!o.screenshot.empty() && o.mode == LaunchOptions::Mode::Headless) {
    return fail("bonefall: --screenshot needs a window; drop --headless");
  }
  return result;
}

}  // namespace bf
