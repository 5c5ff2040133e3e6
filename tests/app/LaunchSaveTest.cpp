// The data folder as the command line meets it: one game per folder, and a
// folder that cannot hold a save is a bad command line, not a silent launch
// that saves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// Runs the game binary with different command lines and checks its exit code, its output and what
// it left on disk. A refused command line must end with code 2 and a single line, which Lines
// checks by counting newline characters, so text without a closing newline would count as none.
// The tests prepare or inspect the save from their own process, through SettingsStore or the file
// system.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The game and the simulator both start on the folder.
const char* const kLaunches[] = {"--headless --frames 3 --data-dir ", "sim --max-seconds 1 --data-dir "};

TEST(LaunchSave, FolderThatCannotHoldASaveExitsTwoWithOneLine) {
  // /dev/null is not a directory, and /proc/self is one where no file can be created.
  for (const char* folder : {"/dev/null", "/proc/self"}) {
    for (const char* launch : kLaunches) {
      SCOPED_TRACE(std::string(launch) + folder);
      const test::CommandOutcome o = test::RunBonefall(launch + std::string(folder));
      EXPECT_EQ(o.exitCode, 2) << o.output;
      EXPECT_EQ(Lines(o.output), 1) << o.output;
      EXPECT_NE(o.output.find("cannot hold a save"), std::string::npos) << o.output;
    }
  }
}

TEST(LaunchSave, SecondCopyOnTheFolderExitsTwoUnlessAskedToPlayInMemory) {
  test::TempDir dir;
  // held must live to the end of the test: it is what keeps the folder busy for every launch
  // below.
  auto held = SettingsStore::OpenFolder(dir.path());
  ASSERT_TRUE(held.store);
  held.store->SetFloat("Coin", 40.0f);

  for (const char* launch : kLaunches) {
    SCOPED_TRACE(launch);
    const test::CommandOutcome o = test::RunBonefall(launch + dir.path().string());
    EXPECT_EQ(o.exitCode, 2) << o.output;
    EXPECT_EQ(Lines(o.output), 1) << o.output;
    EXPECT_NE(o.output.find("in use by another copy"), std::string::npos) << o.output;
  }
  const test::CommandOutcome inMemory =
      test::RunBonefall("sim --map 1 --force 1 --memory-if-busy --data-dir " + dir.path().string(), test::Stderr::Drop);
  EXPECT_EQ(inMemory.exitCode, 0) << inMemory.output;
  EXPECT_NE(inMemory.output.find("complete"), std::string::npos) << inMemory.output;
  EXPECT_EQ(held.store->GetFloat("Coin"), 40.0f) << "the run in memory must not touch the held save";
}

TEST(LaunchSave, UnknownMapExitsTwoBeforeTheSaveIsTouched) {
  test::TempDir dir;
  // Nothing here creates this subfolder, so a settings.db in it could only come from the launch.
  const auto data = dir / "data";
  const test::CommandOutcome o = test::RunBonefall("--headless --frames 3 --map 999 --data-dir " + data.string());
  EXPECT_EQ(o.exitCode, 2) << o.output;
  EXPECT_EQ(o.output, "bonefall: no map with ID 999\n");
  EXPECT_FALSE(std::filesystem::exists(data / "settings.db"));
}

TEST(LaunchSave, LongBadValuesAreEchoedShort) {
  const std::string huge(5000, '7');
  // A malformed number, a number of 5000 digits that no double can hold, and an unknown option
  // name.
  for (const std::string& args : {"--frames x" + huge, "sim --force " + huge, "--" + huge}) {
    SCOPED_TRACE(args.substr(0, 12));
    const test::CommandOutcome o = test::RunBonefall(args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(Lines(o.output), 1);
    EXPECT_LT(o.output.size(), 320u) << o.output;
  }
}

}  // namespace
}  // namespace bf
