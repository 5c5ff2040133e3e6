// A gamepad drives a run of the real game in a window (a virtual display):
// its button and trigger events are put on SDL's event queue, as a plugged-in
// pad's would be, and pictures of each step are checked by their pixels.
#include <gtest/gtest.h>

#include <fstream>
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

using test::Near;
using test::PixelAt;
using test::Rgb;

const Rgb kBlue{0x3d, 0x8f, 0xe5}, kGreen{0x5e, 0xd1, 0x6a};

// From the run screen of map 1 (open once the boot scene hands over): A held
// swings and launches, the trigger then asks for a reset, Start pauses.
constexpr const char* kScript = R"(260 shot ready
265 pad A 45
290 shot held
330 shot launched
340 pad Trigger 10
400 shot reset
410 pad Start
440 shot paused
)";

class GamepadWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SeenTodaySave(dir / "data")->SetInt("CanShowAds", 0);  // the reset's advert closes at once
    std::string script = kScript;
    for (std::size_t at = script.find("shot "); at != std::string::npos; at = script.find("shot ", at + 1)) {
      const std::size_t end = script.find('\n', at);
      const std::string name = script.substr(at + 5, end - at - 5);
      script.replace(at + 5, name.size(), (dir / (name + ".png")).string());
    }
    std::ofstream(dir / "pad.txt") << script;
    if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
    run = test::RunCommand(test::InVirtualDisplay(std::string(BONEFALL_BINARY) +
                                                  " --clock \"2026-03-10 09:00:00\" --map 1 --input " +
                                                  (dir / "pad.txt").string() + " --data-dir " +
                                                  (dir / "data").string()));
    if (test::NoDisplayOpened(run.output)) GTEST_SKIP() << "no display could be opened: " << run.output;
  }
  PngImage Shot(const std::string& name) const {
    auto image = ReadPng(dir / (name + ".png"));
    EXPECT_TRUE(image.has_value()) << name;
    return image ? *image : PngImage{};
  }
  test::TempDir dir;
  test::CommandOutcome run;
};

TEST_F(GamepadWindow, AHeldLaunchesTheTriggerResetsAndStartPauses) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto vehicles = [](const PngImage& shot) { return Near(PixelAt(shot, 40, 620), kBlue, 12); };
  EXPECT_TRUE(vehicles(Shot("ready"))) << "the run screen, before the launch, offers the vehicles";
  EXPECT_FALSE(vehicles(Shot("held"))) << "holding A swings the force bar: the shops go";
  EXPECT_FALSE(vehicles(Shot("launched")));
  // A second press and release asks for a new run; only a launched run takes it as one.
  EXPECT_TRUE(vehicles(Shot("reset"))) << "the trigger's release reset the launched run";
  EXPECT_TRUE(Near(PixelAt(Shot("paused"), 640, 310), kGreen, 12)) << "Start opens the pause panel (Resume)";
}

}  // namespace
}  // namespace bf
