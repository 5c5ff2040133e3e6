// The deals of the day and the seasonal event in a window (a virtual display),
// on a clock set from the command line: the deals panel opens over the main
// menu by itself; once it is closed the main menu shows the deals button, and
// the seasonal button below it only inside the seasonal window (20 December
// is still outside: the window opens after 22 December 00:00).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/Pixels.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

using test::CountNear;
using test::Near;
using test::PixelAt;
using test::Rgb;

const Rgb kGold{0xff, 0xd5, 0x4a}, kGreen{0x5e, 0xd1, 0x6a}, kSeasonRed{158, 31, 36};

// The game scene arrives on frame 205 of a picture run; the deals panel opens
// 2.38 s into the first launch of a day, and closes with its X.
constexpr int kBootFrames = 210;

struct Shots {
  PngImage deals;
  PngImage menu;
};

Shots Play(const test::TempDir& dir, const std::string& clock, const std::string& day) {
  {
    auto save = SettingsStore::OpenFolder(dir / "data").store;
    save->SetString("New", "Choi Lan dau ne");
    save->SetInt("CanShowAds", 0);
    // Today's daily reward was seen already, so the deals do not wait for it.
    save->SetString("DailyCheckDate", day + " 00:00:00");
    save->SetInt("CurrentDay", std::stoi(day.substr(0, 2)));
  }
  const auto at = [](int frame) { return std::to_string(kBootFrames + frame); };
  std::ofstream(dir / "script.txt") << at(220) << " shot " << (dir / "deals.png").string() << "\n"
                                    << at(225) << " tap 1193 121\n"
                                    << at(270) << " shot " << (dir / "menu.png").string() << "\n";
  const test::CommandOutcome run = test::RunCommand(test::InVirtualDisplay(
      std::string(BONEFALL_BINARY) + " --clock \"" + clock + "\" --input " + (dir / "script.txt").string() +
      " --data-dir " + (dir / "data").string()));
  if (test::NoDisplayOpened(run.output)) return {};
  EXPECT_EQ(run.exitCode, 0) << run.output;
  Shots shots;
  if (auto image = ReadPng(dir / "deals.png")) shots.deals = *image;
  if (auto image = ReadPng(dir / "menu.png")) shots.menu = *image;
  return shots;
}

TEST(LiveWindow, DealsOpenByThemselvesAndTheSeasonalButtonShowsInItsWindowOnly) {
  if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
  struct Launch {
    const char* clock;
    const char* day;
    bool season;
  };
  for (const Launch l : {Launch{"2026-12-23 10:00:00", "23/12/2026", true},
                         Launch{"2026-12-20 10:00:00", "20/12/2026", false}}) {
    SCOPED_TRACE(l.clock);
    test::TempDir dir;
    const Shots shots = Play(dir, l.clock, l.day);
    if (shots.deals.width == 0 && shots.menu.width == 0) GTEST_SKIP() << "no display could be opened";
    ASSERT_EQ(shots.deals.width, 1280);
    ASSERT_EQ(shots.menu.width, 1280);
    EXPECT_GT(CountNear(shots.deals, 440, 92, 840, 140, kGold, 20), 1500) << "the deals panel's title";
    // Alone, the deals button stands in the middle of its column; with the seasonal one, above it.
    EXPECT_TRUE(Near(PixelAt(shots.menu, 50, l.season ? 330 : 415), kGold, 10)) << "the deals button";
    // The panel covers the main menu's Play button until it is closed.
    EXPECT_FALSE(Near(PixelAt(shots.deals, 460, 675), kGreen, 10));
    EXPECT_TRUE(Near(PixelAt(shots.menu, 460, 675), kGreen, 10)) << "the deals panel closed";
    EXPECT_EQ(Near(PixelAt(shots.menu, 50, 500), kSeasonRed, 12), l.season) << "the seasonal button";
  }
}

}  // namespace
}  // namespace bf
