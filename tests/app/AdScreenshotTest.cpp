#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/render/PngFile.h"
#include "support/BinaryRunner.h"
#include "support/Pixels.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

using test::CountDifferent;
using test::CountNear;
using test::Near;
using test::PixelAt;
using test::Rgb;

// The advert demo (assets/Demo/ads.json) in the real binary under a virtual
// display: an interstitial of 6 s that may be closed after 2 s is shown about
// half a second after start, over a banner at the bottom edge. The screen is
// 1280x720 with y growing downwards in the pictures.
constexpr int kFramesEarly = 60;   // the advert has run about 0.5 s
constexpr int kFramesLate = 480;   // long past its end
const Rgb kSky{0x9f, 0xd3, 0xf0}, kCard{0xf5, 0xf1, 0xe8}, kCreative{0x2e, 0x86, 0xde}, kCloseRed{0xd1, 0x3b, 0x2f},
    kBannerYellow{0xff, 0xd5, 0x4a};
constexpr int kCloseX = 888, kCloseY = 530;  // the close button's centre, window pixels

struct Shot {
  test::CommandOutcome run;
  std::optional<PngImage> image;
};

class AdScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
    if (test::RunCommand("command -v xdotool").exitCode != 0) {
      GTEST_SKIP() << "xdotool is not installed; no one to click";
    }
  }

  // Runs the demo for `frames` frames and keeps the last one. With
  // `clickClose`, xdotool clicks the close button's place every 0.3 s while
  // the game runs (early clicks land on the card, as a player's would).
  Shot Run(const std::string& name, int frames, bool clickClose) {
    const std::filesystem::path png = dir / (name + ".png");
    const std::string game = std::string(BONEFALL_BINARY) + " --demo ads --frames " + std::to_string(frames) +
                             " --screenshot " + png.string() + " --data-dir " + (dir / "data").string();
    std::string command = game;
    if (clickClose) {
      const std::filesystem::path script = dir / (name + ".sh");
      std::ofstream(script) << game << " & game=$!\n"
                            << "window=$(timeout 60 xdotool search --sync --name Bonefall | head -n 1)\n"
                            << "while kill -0 $game 2>/dev/null; do\n"
                            << "  xdotool mousemove --window \"$window\" " << kCloseX << " " << kCloseY
                            << " click 1 2>/dev/null\n"
                            << "  sleep 0.3\n"
                            << "done\n"
                            << "wait $game\n";
      command = "sh " + script.string();
    }
    Shot shot;
    shot.run = test::RunCommand(test::InVirtualDisplay(command));
    shot.image = ReadPng(png);
    return shot;
  }

  // Pixels of the close button's red around its place.
  static int Red(const PngImage& image) {
    return CountNear(image, kCloseX - 80, kCloseY - 25, kCloseX + 80, kCloseY + 25, kCloseRed, 12);
  }
  static bool CardUp(const PngImage& image) {
    return Near(PixelAt(image, 290, 400), kCard, 8) && Near(PixelAt(image, 400, 320), kCreative, 8) &&
           PixelAt(image, 100, 400).b < 80;  // the backdrop darkens the game around the card
  }

  test::TempDir dir;
};

TEST_F(AdScreenshotTest, CardShowsCountsDownWaitsForThePlayerAndClosesOnItsButton) {
  const Shot early = Run("early", kFramesEarly, false);
  if (test::NoDisplayOpened(early.run.output)) GTEST_SKIP() << "no display could be opened: " << early.run.output;
  ASSERT_EQ(early.run.exitCode, 0) << early.run.output;
  ASSERT_TRUE(early.image.has_value()) << early.run.output;
  ASSERT_EQ(early.image->width, 1280);
  ASSERT_EQ(early.image->height, 720);
  EXPECT_TRUE(CardUp(*early.image)) << early.run.output;
  EXPECT_EQ(Red(*early.image), 0) << "no close button in the first 2 s";

  const Shot late = Run("late", kFramesLate, false);
  ASSERT_TRUE(late.image.has_value()) << late.run.output;
  EXPECT_TRUE(CardUp(*late.image)) << "on screen an advert waits for the player to close it";
  EXPECT_GT(Red(*late.image), 3000) << "the close button is up";
  // The countdown's line, bottom left on the card, has changed its text.
  EXPECT_GT(CountDifferent(*early.image, *late.image, 296, 498, 716, 562, 40), 200);
  EXPECT_EQ(late.run.output.find("Interstitial closed"), std::string::npos) << late.run.output;

  const Shot closed = Run("closed", kFramesLate, true);
  ASSERT_EQ(closed.run.exitCode, 0) << closed.run.output;
  ASSERT_TRUE(closed.image.has_value()) << closed.run.output;
  EXPECT_NE(closed.run.output.find("ad demo: Interstitial closed"), std::string::npos) << closed.run.output;
  EXPECT_FALSE(CardUp(*closed.image));
  EXPECT_TRUE(Near(PixelAt(*closed.image, 100, 400), kSky, 8)) << "the game has its screen back";
  // The banner strip at the centre of the bottom edge (x 480 to 800), with its yellow label.
  const Rgb strip = PixelAt(*closed.image, 484, 716);
  EXPECT_LT(strip.r, 70);
  EXPECT_LT(strip.b, 80);
  EXPECT_GT(CountNear(*closed.image, 300, 656, 980, 720, kBannerYellow, 40), 300);
}

}  // namespace
}  // namespace bf
