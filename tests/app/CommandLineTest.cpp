/*
 * Passes argument lists, without the program name, straight to ParseCommandLine and checks the
 * options and the error text it returns; no game is started. An empty error means the arguments
 * were accepted.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace bf {
namespace {

TEST(CommandLine, HeadlessRunWithItsOptions) {
  // The seed is the largest 32-bit unsigned value, which a signed parse would reject or change.
  auto r = ParseCommandLine({"--headless", "--frames", "30", "--data-dir", "/tmp/x", "--seed", "4294967295"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.mode, LaunchOptions::Mode::Headless);
  EXPECT_EQ(r.options.frames, 30);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.seed, 4294967295u);
}

TEST(CommandLine, BadInputGivesOneLineErrors) {
  // Beyond unknown flags and missing values, these cover numbers with trailing text (12x), dates
  // not in the calendar (30 February), an offset out of range or given without --clock, and
  // options that need another: --headless alone has nothing to say when it ends.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"},          {"--frames"},          {"--frames", "0"},   {"--frames", "12x"},
      {"--seed", "-1"},          {"--seed", "1e3"},     {"--headless"},      {"--map", "zero"},
      {"--data-dir"},            {"--screenshot", "a.png"}, {"--headless", "--frames", "2", "--screenshot", "a.png"},
      {"--clock"},               {"--clock", "2026-12-20"}, {"--clock", "2026-02-30 10:00:00"},
      {"--clock", "20/12/2026 10:00:00"}, {"--utc-offset", "+07:00"},
      {"--clock", "2026-12-20 10:00:00", "--utc-offset", "7"},
      {"--clock", "2026-12-20 10:00:00", "--utc-offset", "+15:00"}, {"--input"},
      {"--remote-config"},       {"--remote-config", ""},   {"--remote-config", "http://config.test/rc.json"},
      {"--remote-config", "file:///etc/passwd"}};
  for (const auto& args : bad) {
    auto r = ParseCommandLine(args);
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
}

TEST(CommandLine, ClockSetsTheDeviceTimeAndZone) {
  auto r = ParseCommandLine({"--clock", "2026-12-20 10:00:00", "--utc-offset", "-05:30"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.clock, DateTime::Civil(2026, 12, 20, 10, 0, 0));
  // The sign covers the minutes too: -(5 * 60 + 30) = -330, not -300 + 30 = -270.
  EXPECT_EQ(r.options.utcOffsetMinutes, -330);
  // Without --utc-offset the value stays empty, which differs from an offset of zero.
  EXPECT_FALSE(ParseCommandLine({"--clock", "2026-12-20 10:00:00"}).options.utcOffsetMinutes);
}

TEST(CommandLine, TheGameOpensAtTheMainMenuUnlessAMapIsGiven) {
  EXPECT_FALSE(ParseCommandLine({}).options.map.has_value());
  EXPECT_EQ(ParseCommandLine({"--map", "4"}).options.map, 4);
  // A script says how long a headless run lasts.
  auto scripted = ParseCommandLine({"--headless", "--input", "tour.txt"});
  ASSERT_EQ(scripted.error, "");
  EXPECT_EQ(scripted.options.input, "tour.txt");
}

TEST(CommandLine, RemoteConfigFromAFileOrAnHttpsAddress) {
  for (const std::string source : {"/tmp/rc.json", "rc.json", "https://config.test/rc.json"}) {
    auto r = ParseCommandLine({"--remote-config", source});
    ASSERT_EQ(r.error, "") << source;
    // The source is kept exactly as typed, for paths and https addresses alike; http and file
    // addresses are among the bad input above.
    EXPECT_EQ(r.options.remoteConfig, source);
  }
}

TEST(CommandLine, HelpWinsOverEverythingAfterIt) {
  // The unknown flag after --help raises no error and does not change the mode.
  EXPECT_EQ(ParseCommandLine({"--help", "--bogus"}).options.mode, LaunchOptions::Mode::Help);
}

}  // namespace
}  // namespace bf
