// F12 in the real game in a window (a virtual display) keeps the frame as a
// PNG in the data folder's screenshots/, named by the device's date and time,
// and shows a short notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"
#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/Pixels.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

TEST(PlayerScreenshot, F12WritesAReadablePictureNamedByTheClockAndSaysSo) {
  test::TempDir dir;
  {
    auto save = SettingsStore::OpenFolder(dir / "data").store;
    save->SetString("New", "Choi Lan dau ne");
    save->SetInt("CanShowAds", 0);
    save->SetString("DailyCheckDate", "10/03/2026 00:00:00");
    save->SetInt("CurrentDay", 10);
  }
  std::ofstream(dir / "keys.txt") << "245 shot " << (dir / "before.png").string() << "\n250 key F12\n252 key F12\n260 shot "
                                  << (dir / "notice.png").string() << "\n";
  if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
  const test::CommandOutcome run = test::RunCommand(test::InVirtualDisplay(
      std::string(BONEFALL_BINARY) + " --clock \"2026-03-10 09:00:00\" --input " + (dir / "keys.txt").string() +
      " --data-dir " + (dir / "data").string()));
  if (test::NoDisplayOpened(run.output)) GTEST_SKIP() << "no display could be opened: " << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::vector<fs::path> shots;
  for (const auto& entry : fs::directory_iterator(dir / "data" / "screenshots")) shots.push_back(entry.path());
  // The first of a second has the plain name, the next one "-2" after it.
  std::sort(shots.begin(), shots.end(), [](const fs::path& a, const fs::path& b) {
    return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
  });
  ASSERT_EQ(shots.size(), 2u) << run.output;
  // The device's clock starts at 09:00:00; some four seconds of frames pass before the key.
  const std::string first = shots[0].filename().string();
  EXPECT_EQ(first.rfind("bonefall-2026-03-10_09-00-0", 0), 0u) << first;
  EXPECT_EQ(shots[0].extension(), ".png");
  EXPECT_EQ(shots[1].filename().string(), shots[0].stem().string() + "-2.png") << "two in one second do not clash";
  for (const fs::path& shot : shots) {
    const auto image = ReadPng(shot);
    ASSERT_TRUE(image.has_value()) << shot;
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);
    EXPECT_GT(test::CountBright(*image, 320, 150, 960, 250, 120), 1000) << "the main menu is in the picture";
  }
  EXPECT_NE(run.output.find("screenshot saved to " + shots[1].string()), std::string::npos) << run.output;

  const auto before = ReadPng(dir / "before.png");
  const auto notice = ReadPng(dir / "notice.png");
  ASSERT_TRUE(before.has_value());
  ASSERT_TRUE(notice.has_value());
  // The notice's dark bar low in the middle: 760 x 54 at 40 from the bottom.
  EXPECT_GT(test::CountDifferent(*before, *notice, 280, 626, 1000, 680, 30), 10000) << "the notice shows";
}

}  // namespace
}  // namespace bf
