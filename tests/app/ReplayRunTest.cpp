// Runs recorded through the simulator into a data folder, played again from
// their replay files: each replay's report must equal its run's field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/BinaryRunner.h"
#include "support/SimReports.h"
#include "support/TempDir.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Plays runs into a fresh data folder, then starts the simulator once more for each replay file
// found there and compares the JSON reports. KeptReplays sorts the paths because directory
// iteration has no set order, while the comparison pairs the file at index i with the report at
// index i; file names must therefore sort in the order the runs were played. A separate test feeds
// the simulator files it has to refuse.
std::vector<fs::path> KeptReplays(const fs::path& data) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(data / "replays")) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct RecordedCase {
  std::string name;
  std::string arguments;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordedCase.
void PrintTo(const RecordedCase& c, std::ostream* out) { *out << c.name << ": " << c.arguments; }

class RecordedRun : public testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedRun, EachReplayReportsItsRunFieldByField) {
  test::TempDir data;
  const test::CommandOutcome original =
      test::RunBonefall("sim --json --data-dir " + data.path().string() + " " + GetParam().arguments, test::Stderr::Drop);
  ASSERT_EQ(original.exitCode, 0) << original.output;
  const std::vector<nlohmann::json> runs = test::SimReports(original.output);
  ASSERT_FALSE(runs.empty());
  const std::vector<fs::path> replays = KeptReplays(data.path());
  // Guards the indexing below: with --repeat 3 there must be three reports and three files.
  ASSERT_EQ(replays.size(), runs.size()) << "one replay file a run";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(replays[i].string());
    const test::CommandOutcome again = test::RunBonefall("sim --json --replay " + replays[i].string());
    EXPECT_EQ(again.exitCode, 0) << again.output;
    const std::vector<nlohmann::json> replayed = test::SimReports(again.output);
    ASSERT_EQ(replayed.size(), 1u) << again.output;
    // A field the replay lacks reads as null and so differs from any value that is not null. This
    // loop sees only the original's fields; the size check after it catches extra ones.
    for (const auto& [field, value] : runs[i].items()) {
      EXPECT_EQ(replayed[0].value(field, nlohmann::json()), value) << "field " << field;
    }
    EXPECT_EQ(replayed[0].size(), runs[i].size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sim, RecordedRun,
    testing::Values(
        // Props on two places, a pose, an eject, and a second run after a reset on the same map.
        RecordedCase{"props_eject_reset", "--map 4 --vehicle 13 --pose 1 --prop 0=1 --prop 2=10 --force 0.9 "
                                          "--eject-at 0.5 --repeat 2 --seed 7"},
        RecordedCase{"foot_three_runs", "--map 3 --force 1 --repeat 3 --seed 8"},
        // Cut off before it rests: kept where the simulator stopped.
        RecordedCase{"cut_off", "--map 1 --vehicle 17 --force 1 --max-seconds 2 --seed 9"},
        RecordedCase{"stickman_halfbar", "--map 7 --stickman 3 --vehicle 3 --force 0.3 --seed 10"}),
    [](const testing::TestParamInfo<RecordedCase>& run) { return run.param.name; });

// A file that is not a replay the game can play ends with one line and exit code 2.
TEST(ReplayRefusal, DamagedOrForeignFilesGetOneLine) {
  test::TempDir dir;
  // The first text stops inside its object, the second parses but has another version, the third
  // is not JSON, and the last is a complete replay whose map 999 does not exist.
  const struct {
    const char* name;
    const char* text;
    const char* says;
  } cases[] = {
      {"cut.json", "{\"format\":\"bonefall replay\",\"version\":1,\"seed\":5", "not a replay file"},
      {"v2.json", "{\"format\":\"bonefall replay\",\"version\":2}", "version 2"},
      {"noise.json", "\x01\x02garbage", "not a replay file"},
      {"nomap.json",
       "{\"format\":\"bonefall replay\",\"version\":1,\"seed\":1,\"draws\":0,\"stickman\":1,\"slow_motion\":true,"
       "\"end_frame\":10,\"ended\":\"timeout\",\"watch_from\":0,\"run\":{\"map\":999,\"vehicle\":0,\"pose\":0,"
       "\"props\":[],\"force\":0.5,\"score\":0},\"events\":[{\"frame\":0,\"step\":0,\"do\":\"start\"},"
       "{\"frame\":0,\"step\":0,\"do\":\"map\",\"id\":999}]}",
       "no map with ID 999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the simulator opens it.
    std::ofstream(dir / c.name, std::ios::binary) << c.text;
    const test::CommandOutcome outcome = test::RunBonefall("sim --json --replay " + (dir / c.name).string());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(c.name), std::string::npos) << "the line names the file: " << outcome.output;
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
  }
}

}  // namespace
}  // namespace bf
