#include <gtest/gtest.h>

#include <string>

#include "platform/render/PngFile.h"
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

// The demo scene drawn by the real binary in a virtual X display with Mesa's
// software renderer; the last frame is read back from the frame buffer.
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
    shot = dir / "demo.png";
    const std::string game = std::string(BONEFALL_BINARY) + " --demo ui --frames 20 --screenshot " + shot.string() +
                             " --data-dir " + (dir / "data").string();
    run = test::RunCommand(test::InVirtualDisplay(game));
    if (test::NoDisplayOpened(run.output)) GTEST_SKIP() << "no display could be opened: " << run.output;
  }
  test::TempDir dir;
  std::filesystem::path shot;
  test::CommandOutcome run;
};

TEST_F(ScreenshotTest, DemoShowsItsShapesBackgroundAndLabel) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto image = ReadPng(shot);
  ASSERT_TRUE(image.has_value()) << "no screenshot written: " << run.output;
  ASSERT_EQ(image->width, 1280);
  ASSERT_EQ(image->height, 720);

  const Rgb sky{0x9f, 0xd3, 0xf0}, ground{0x5a, 0x8f, 0x3c}, vehicle{0xd1, 0x3b, 0x2f}, white{255, 255, 255},
      startButton{0xe5, 0x53, 0x3d};
  struct Spot {
    const char* what;
    int x, y;
    Rgb colour;
  } spots[] = {
      {"sky cleared by the far background camera", 640, 200, sky},
      {"ground box drawn by the main camera", 640, 680, ground},
      {"vehicle body, a rounded box in front of the ground", 565, 520, vehicle},
      {"stick man head, a circle", 560, 362, white},
      {"start button of the UI camera, over the ground", 1140, 608, startButton},
  };
  for (const Spot& s : spots) {
    const Rgb got = PixelAt(*image, s.x, s.y);
    EXPECT_TRUE(Near(got, s.colour, 8)) << s.what << " at " << s.x << "," << s.y << ": got " << got.r << ","
                                        << got.g << "," << got.b;
  }
  // The white title label (Cyrillic and Latin) on the UI camera, near the top centre.
  const int titleWhite = CountNear(*image, 340, 55, 940, 105, white, 30);
  EXPECT_GT(titleWhite, 1500) << "the title's glyphs";
  EXPECT_EQ(CountNear(*image, 340, 160, 940, 200, white, 30), 0) << "no text below the subtitle";
  // Cyrillic glyphs: the left part of the title ("Привет, мир!") is drawn, not blank boxes or gaps.
  EXPECT_GT(CountNear(*image, 340, 55, 650, 105, white, 30), 600);
  // Background quads are pale, semi-transparent squares over the sky (layers 30 and 31).
  EXPECT_GT(CountNear(*image, 700, 230, 840, 360, Rgb{0xc0, 0xe2, 0xf6}, 14), 2000);
}

}  // namespace
}  // namespace bf
