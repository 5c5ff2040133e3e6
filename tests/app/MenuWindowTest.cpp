// The real game in a window (a virtual display): a player's taps from the
// main menu to a map, into the vehicle shop, a purchase, back out and a
// launch, with a picture of every step checked by its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/render/PngFile.h"
#include "platform/settings/SettingsStore.h"
#include "support/BinaryRunner.h"
#include "support/Pixels.h"
#include "support/SeenTodaySave.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

using test::CountBright;
using test::CountNear;
using test::Near;
using test::PixelAt;
using test::Rgb;

const Rgb kGreen{0x5e, 0xd1, 0x6a}, kRed{0xe5, 0x53, 0x3d}, kBlue{0x3d, 0x8f, 0xe5}, kGold{0xff, 0xd5, 0x4a},
    kNight{18, 23, 38}, kTick{0x3c, 0xb8, 0x4e};

// Steps of the tour: at a frame, a tap (x, y from the top-left) or a picture,
// counted from the game scene's arrival. The boot scene before it hands over
// on frame 205 of a picture run; the script waits kBootFrames for it.
constexpr int kBootFrames = 210;
constexpr const char* kTour = R"(40 shot main
45 tap 460 644
90 shot maps
95 tap 160 305
120 shot mapopen
125 tap 160 374
170 shot run
175 tap 90 650
210 shot shop
215 tap 282 249
240 shot bicycle
245 tap 1032 546
280 shot bought
285 tap 90 650
320 shot shopagain
325 tap 1210 144
360 shot back
365 tap 1125 635
480 shot launched
)";

class MenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // Not a first launch, so the coins stay; today's panels stay shut and the deals button hidden.
      auto save = test::SeenTodaySave(dir / "data");
      save->SetFloat("Coin", 1000.0f);
      save->SetInt("CanShowAds", 0);  // the tour's taps are for the screens, not for advert cards
    }
    std::string script;
    std::istringstream steps(kTour);
    for (std::string step; std::getline(steps, step);) {
      const std::size_t space = step.find(' ');
      script += std::to_string(std::stoi(step.substr(0, space)) + kBootFrames) + step.substr(space) + "\n";
    }
    for (std::size_t at = script.find("shot "); at != std::string::npos; at = script.find("shot ", at + 1)) {
      const std::size_t end = script.find('\n', at);
      const std::string name = script.substr(at + 5, end - at - 5);
      script.replace(at + 5, name.size(), (dir / (name + ".png")).string());
    }
    std::ofstream(dir / "tour.txt") << script;
    if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
    const test::CommandOutcome run = test::RunCommand(test::InVirtualDisplay(
        std::string(BONEFALL_BINARY) + " --clock \"2026-03-10 09:00:00\" --input " + (dir / "tour.txt").string() +
        " --data-dir " + (dir / "data").string()));
    if (test::NoDisplayOpened(run.output)) GTEST_SKIP() << "no display could be opened: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  PngImage Shot(const std::string& name) const {
    auto image = ReadPng(dir / (name + ".png"));
    EXPECT_TRUE(image.has_value()) << name;
    return image ? *image : PngImage{};
  }
  static void ExpectColour(const PngImage& image, int x, int y, const Rgb& colour, const char* what) {
    const Rgb got = PixelAt(image, x, y);
    EXPECT_TRUE(Near(got, colour, 10)) << what << " at " << x << "," << y << ": got " << got.r << "," << got.g << ","
                                       << got.b;
  }
  test::TempDir dir;
};

TEST_F(MenuWindow, FromTheMainMenuToABoughtBicycleAndALaunch) {
  const PngImage main = Shot("main");
  ASSERT_EQ(main.width, 1280);
  ExpectColour(main, 400, 644, kGreen, "the main menu's Play button");
  EXPECT_GT(CountNear(main, 320, 150, 960, 250, kGold, 20), 3000) << "the title";

  const PngImage maps = Shot("maps");
  ExpectColour(maps, 640, 690, kNight, "the map screen's backdrop");
  ExpectColour(maps, 66, 216, kTick, "map 1's unlocked dot");
  const PngImage open = Shot("mapopen");
  ExpectColour(open, 80, 374, kGreen, "the start panel's Play button");

  const PngImage run = Shot("run");
  ExpectColour(run, 1020, 600, kRed, "the force button");
  ExpectColour(run, 40, 620, kBlue, "the Vehicles button");

  // The bicycle card's picture: a dark outline while locked, its own colours once bought.
  const PngImage shop = Shot("shop");
  ExpectColour(shop, 880, 546, kGold, "the buy panel's coin button");
  EXPECT_EQ(CountBright(shop, 220, 197, 310, 240, 120), 0) << "locked look";
  const PngImage again = Shot("shopagain");
  EXPECT_GT(CountBright(again, 220, 197, 310, 240, 120), 60) << "unlocked look";

  const PngImage back = Shot("back");
  const PngImage launched = Shot("launched");
  EXPECT_FALSE(Near(PixelAt(back, 1085, 330), kRed, 30)) << "no eject button before the launch";
  ExpectColour(launched, 1085, 330, kRed, "the eject button of a launched bicycle");

  auto save = SettingsStore::OpenFolder(dir / "data").store;
  EXPECT_EQ(save->GetFloat("Coin"), 950.0f) << "the bicycle cost 50";
  EXPECT_EQ(save->GetString("VehicleUnLock"), "0-1");
}

}  // namespace
}  // namespace bf
