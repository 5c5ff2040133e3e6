/*
 * Checks what the analytics service writes to its file and what it keeps in memory. LogEvent and
 * SetUserProperty add records; each becomes one JSON line in the data folder once collection is
 * turned on, and until then it is held back. A Launch models one start of the game on a given
 * folder, so several launches on the same folder show what survives a restart. The records in
 * memory are kept in every case, whether or not the file can or may be written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceClock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// A missing file gives an empty list, not an error; the consent cases rely on this when nothing
// may be written.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A launch of the game on the data folder `dir`, its device clock at 10:00:05
// +07:00; unless told otherwise, the player has already agreed to collection.
struct Launch {
  explicit Launch(const std::filesystem::path& dir, bool collecting = true) {
    world.SetService(std::make_unique<DataFolder>(dir));
    // The offset is given in minutes: 420 / 60 = 7 hours. No test here ticks the world, so every
    // record carries the same time and whole lines can be compared.
    DeviceClock::Use(world,
                     std::make_unique<PresetDeviceClock>(DateTime::Civil(2026, 12, 20, 10, 0, 5), 420, world.time()));
    if (collecting) analytics().SetAnalyticsCollectionEnabled(true);
  }
  AnalyticsService& analytics() { return AnalyticsService::Of(world); }
  World world;
};

TEST(AnalyticsFile, EveryRecordIsOneLineInTheDataFolderAndLaunchesAppend) {
  test::TempDir dir;
  {
    // The inner scopes end the first launch before the second begins, so app_open comes from a
    // service that has no memory of the earlier records and must append to the file it finds.
    Launch first(dir.path());
    first.analytics().LogEvent("start_level", {{"level", std::int64_t{7}}});
    first.analytics().LogEvent("ad_impression", {{"ad_unit_name", std::string("unit")}, {"value", 0.5}});
    first.analytics().SetUserProperty("level_reach", "1");
  }
  {
    Launch second(dir.path());
    second.analytics().LogEvent("app_open");
  }
  const std::vector<std::string> expected = {
      R"({"time":"2026-12-20T10:00:05+07:00","event":"start_level","parameters":{"level":7}})",
      R"({"time":"2026-12-20T10:00:05+07:00","event":"ad_impression",)"
      R"("parameters":{"ad_unit_name":"unit","value":0.5}})",
      R"({"time":"2026-12-20T10:00:05+07:00","user_property":"level_reach","value":"1"})",
      R"({"time":"2026-12-20T10:00:05+07:00","event":"app_open","parameters":{}})",
  };
  EXPECT_EQ(FileLines(dir / AnalyticsService::kFileName), expected);
}

// The newline and quotes have to be escaped, and the byte 0xff is not valid UTF-8, which the JSON
// library refuses to serialise by default. The record must still come out as one line that parses.
TEST(AnalyticsFile, TextFromOutsideNeverBreaksALine) {
  test::TempDir dir;
  Launch launch(dir.path());
  launch.analytics().LogEvent("ad_inter_fail", {{"errormsg", std::string("bad\n\"quote\"\xff")}});
  const std::vector<std::string> lines = FileLines(dir / AnalyticsService::kFileName);
  ASSERT_EQ(lines.size(), 1u);
  const auto parsed = nlohmann::json::parse(lines[0], nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << lines[0];
  // "bad", the newline and the quoted word make 3 + 1 + 7 = 11 characters. What becomes of the
  // invalid byte after them is left open.
  EXPECT_EQ(parsed["parameters"]["errormsg"].get<std::string>().substr(0, 11), "bad\n\"quote\"");
}

TEST(AnalyticsFile, WithoutADataFolderRecordsStayInMemory) {
  World world;
  AnalyticsService& analytics = AnalyticsService::Of(world);
  analytics.LogEvent("win_level", {{"level", std::int64_t{42}}});
  EXPECT_TRUE(analytics.file().empty());
  ASSERT_EQ(analytics.records().size(), 1u);
  EXPECT_EQ(analytics.records()[0].Summary(), "win_level level=42");
}

TEST(AnalyticsFile, AnUnwritableFileCostsOneWarningAndRecordsStayInMemory) {
  test::TempDir dir;
  // A folder of that name makes opening the file fail whatever the permissions of the user running
  // the test.
  std::filesystem::create_directories(dir / AnalyticsService::kFileName);  // a folder in the file's place
  Launch launch(dir.path());
  test::LogCapture log;
  // Three failing records, one warning: the failure must not fill the log on each event.
  for (int i = 0; i < 3; ++i) launch.analytics().LogEvent("inter_attempt");
  EXPECT_EQ(log.Count("cannot be written"), 1);
  EXPECT_EQ(launch.analytics().records().size(), 3u);
}

TEST(AnalyticsFile, AGrownFileIsMovedAsideAtTheFirstRecordOfALaunch) {
  test::TempDir dir;
  const auto file = dir / AnalyticsService::kFileName;
  {
    // Binary mode keeps each newline at one byte, so a line is exactly 1024 bytes on any platform.
    // The scope closes the stream, which flushes it before the launch looks at the size.
    std::ofstream big(file, std::ios::binary);
    const std::string line(1023, 'x');
    // Writes one line more than the limit holds. With a limit of 2048 the loop would run for 0,
    // 1024 and 2048 and leave 3072 bytes.
    for (std::uintmax_t written = 0; written <= AnalyticsService::kRotateBytes; written += 1024) big << line << '\n';
  }
  Launch launch(dir.path());
  launch.analytics().LogEvent("app_open");
  EXPECT_EQ(FileLines(file).size(), 1u);
  auto old = file;
  // Appends to the whole file name, extension included, where /= would have added a path
  // component.
  old += ".old";
  EXPECT_GT(std::filesystem::file_size(old), AnalyticsService::kRotateBytes);
}

// An event logged before the answer is held: consent writes it out, while refusal or silence
// leaves the file without it. The agreed case sets the user id after app_open was logged, yet
// expects the id on that line too, so held records take the id known when they are written.
TEST(AnalyticsConsent, NothingIsWrittenUntilCollectionIsTurnedOn) {
  struct Case {
    const char* name;
    std::optional<bool> enabled;  // none: the consent never settles
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"agreed", true,
       {R"({"time":"2026-12-20T10:00:05+07:00","user_id":"install-1","event":"app_open","parameters":{}})",
        R"({"time":"2026-12-20T10:00:05+07:00","user_id":"install-1","event":"inter_attempt","parameters":{}})"}},
      {"refused", false, {}},
      {"never asked", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Launch launch(dir.path(), false);
    AnalyticsService& analytics = launch.analytics();
    analytics.LogEvent("app_open");
    EXPECT_FALSE(std::filesystem::exists(dir / AnalyticsService::kFileName)) << c.name << ": held until settled";
    if (c.enabled) {
      analytics.SetUserId("install-1");
      analytics.SetAnalyticsCollectionEnabled(*c.enabled);
    }
    analytics.LogEvent("inter_attempt");
    EXPECT_EQ(FileLines(dir / AnalyticsService::kFileName), c.lines) << c.name;
    EXPECT_EQ(analytics.records().size(), 2u) << c.name << ": the launch's own record keeps everything";
  }
}

}  // namespace
}  // namespace bf
