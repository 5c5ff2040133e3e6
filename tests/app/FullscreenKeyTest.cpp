// F11 in a window (a virtual display of 1280x800) keeps the player's choice
// in the save, as the settings panel's full-screen switch does: the next
// start opens full screen, and F11 there turns it off again for good.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

TEST(FullscreenKey, F11IsStoredAndTheNextStartOpensAsLeft) {
  if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
  test::TempDir dir;
  const auto start = [&](const std::string& name) {
    std::ofstream(dir / (name + ".txt")) << "5 shot " << (dir / (name + "-before.png")).string() << "\n"
                                         << "20 key F11\n"
                                         << "30 shot " << (dir / (name + "-after.png")).string() << "\n";
    const test::CommandOutcome run = test::RunCommand(test::InVirtualDisplay(
        std::string(BONEFALL_BINARY) + " --frames 32 --input " + (dir / (name + ".txt")).string() +
        " --data-dir " + (dir / "data").string()));
    if (test::NoDisplayOpened(run.output)) return false;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return true;
  };
  const auto stored = [&] { return SettingsStore::OpenFolder(dir / "data").store->GetInt("FullScreen", -1); };
  const auto height = [&](const std::string& shot) {
    const auto image = ReadPng(dir / shot);
    return image ? image->height : 0;
  };

  if (!start("first")) GTEST_SKIP() << "no display could be opened";
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(height("first-before.png"), 720) << "a window of the game's size";
  EXPECT_EQ(height("first-after.png"), 800) << "the whole display";

  ASSERT_TRUE(start("second"));
  EXPECT_EQ(height("second-before.png"), 800) << "the stored choice from the first frame on";
  EXPECT_EQ(stored(), 0);
}

}  // namespace
}  // namespace bf
