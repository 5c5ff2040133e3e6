// Replays and windows (a virtual display). A kept run on the replay screen:
// the bar is up, a pause holds the picture, a step moves it on, a slow speed
// and the free camera work, and the replay still plays to the run's recorded
// end without going another way. A session played in the window, after the
// menus and their showcase, with an advert holding up its reset, replays
// exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/PngFile.h"
#include "support/BinaryRunner.h"
#include "support/Pixels.h"
#include "support/SeenTodaySave.h"
#include "support/SimReports.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace bf {
namespace {

const test::Rgb kGold{0xff, 0xd5, 0x4a}, kButtonRed{0xe5, 0x53, 0x3d};

// A run of map 2 recorded by the simulator, to be shown on the replay screen.
class ReplayWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
    const test::CommandOutcome recorded = test::RunBonefall(
        "sim --json --map 2 --vehicle 14 --force 0.8 --max-seconds 3 --seed 22 --data-dir " + (dir / "data").string(),
        test::Stderr::Drop);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    std::ifstream in(file);
    replay = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(replay.is_object());
  }
  // The replay screen of the run, steered by `steps` (an input script), for `frames` display frames.
  test::CommandOutcome Show(const std::string& steps, long long frames) const {
    std::ofstream(dir / "steps.txt") << steps;
    return test::RunCommand(test::InVirtualDisplay(std::string(BONEFALL_BINARY) + " --replay " + file + " --input " +
                                                   (dir / "steps.txt").string() + " --frames " +
                                                   std::to_string(frames)));
  }
  test::TempDir dir;
  const std::string file = (dir / "data" / "replays" / "replay-000001.json").string();
  nlohmann::json replay;
};

bool Same(const PngImage& a, const PngImage& b) {
  return test::CountDifferent(a, b, 0, 0, a.width, a.height, 2) == 0;
}

TEST_F(ReplayWindow, PauseHoldsStepMovesAndTheRunEndsAsRecorded) {
  const long long runFrames = replay["end_frame"].get<long long>() - replay["watch_from"].get<long long>();

  // Paused from display frame 20 to 55 with one step at 45; 40 display frames
  // at 0.25x play 10 run frames; then 1x to the end, which the last picture shows.
  const long long frames = runFrames + 100;
  std::ostringstream steps;
  steps << "20 key Space\n"
        << "30 shot " << (dir / "paused1.png").string() << "\n"
        << "40 shot " << (dir / "paused2.png").string() << "\n"
        << "45 key Right\n"
        << "50 shot " << (dir / "stepped.png").string() << "\n"
        << "55 key Space\n"
        << "60 key 2\n"
        << "100 key 1\n"
        << "110 key Up\n"
        << frames << " shot " << (dir / "end.png").string() << "\n";
  const test::CommandOutcome shown = Show(steps.str(), frames);
  if (test::NoDisplayOpened(shown.output)) GTEST_SKIP() << "no display could be opened: " << shown.output;
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  EXPECT_EQ(shown.output.find("did not follow"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("replay closed at frame " + std::to_string(replay["end_frame"].get<long long>()) +
                              " of "),
            std::string::npos)
      << shown.output;

  const auto paused1 = ReadPng(dir / "paused1.png"), paused2 = ReadPng(dir / "paused2.png"),
             stepped = ReadPng(dir / "stepped.png"), end = ReadPng(dir / "end.png");
  ASSERT_TRUE(paused1 && paused2 && stepped && end);
  const int w = paused1->width, h = paused1->height;
  EXPECT_EQ(test::CountDifferent(*paused1, *paused2, 0, 0, w, h, 2), 0) << "a paused replay holds still";
  EXPECT_GT(test::CountDifferent(*paused2, *stepped, 0, 0, w, h, 2), 0) << "a step plays one frame";
  // The bar's gold state line, top centre.
  EXPECT_GT(test::CountNear(*paused1, w / 2 - 330, 0, w / 2 + 150, h / 4, kGold, 40), 200);
  // The replayed run takes no taps: no red Reset where the force button was, bottom right.
  EXPECT_LT(test::CountNear(*end, w - 280, h - 140, w - 30, h - 30, kButtonRed, 24), 300);
}

TEST_F(ReplayWindow, TheBarsButtonsPauseStepSlowDownAndCloseIt) {
  // The bar's buttons, centre points of the 1280x720 screen.
  const std::string pause = "tap 610 621\n", step = "tap 757 621\n", quarter = "tap 374 621\n",
                    back = "tap 898 621\n";
  const std::string steps = "20 " + pause + "30 shot " + (dir / "paused1.png").string() + "\n" + "40 shot " +
                            (dir / "paused2.png").string() + "\n" + "45 " + step + "50 shot " +
                            (dir / "stepped.png").string() + "\n" + "55 " + pause + "60 " + quarter + "100 " + back;
  const test::CommandOutcome shown = Show(steps, 400);
  if (test::NoDisplayOpened(shown.output)) GTEST_SKIP() << "no display could be opened: " << shown.output;
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  const auto paused1 = ReadPng(dir / "paused1.png"), paused2 = ReadPng(dir / "paused2.png"),
             stepped = ReadPng(dir / "stepped.png");
  ASSERT_TRUE(paused1 && paused2 && stepped);
  EXPECT_TRUE(Same(*paused1, *paused2)) << "paused, the picture holds";
  EXPECT_FALSE(Same(*paused2, *stepped)) << "a step plays a frame";
  // From its press: 19 frames at 1x, one step, 5 more at 1x, then 40 pictures
  // at 0.25x play 10 frames, and Back closes it on picture 100.
  const long long closedAt = replay["watch_from"].get<long long>() + 19 + 1 + 5 + 10;
  EXPECT_NE(shown.output.find("replay closed at frame " + std::to_string(closedAt) + " of "), std::string::npos)
      << shown.output;
}

// From the main menu, with its showcase crashing behind it, to map 1 (Play,
// the map's card, its start); there a first launch, a reset request whose
// advert is closed by a tap long after it, then a second, harder launch.
constexpr const char* kSession = R"(500 tap 460 644
550 tap 160 305
580 tap 160 374
665 pad A 45
740 pad Trigger 10
1150 tap 887 530
1250 tap 887 530
1350 tap 887 530
1450 pad A 30
)";

// The first call of the recording with that action and flag (0 when the file leaves it out).
nlohmann::json EventOf(const nlohmann::json& replay, const std::string& action, int flag) {
  for (const nlohmann::json& event : replay["events"]) {
    if (event["do"] == action && event.value("flag", 0) == flag) return event;
  }
  return nullptr;
}

TEST(WindowRecording, ARunPlayedInTheWindowReplaysFieldByField) {
  if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
  test::TempDir dir;
  test::SeenTodaySave(dir / "data");
  std::ofstream(dir / "session.txt") << kSession;
  const test::CommandOutcome played = test::RunCommand(test::InVirtualDisplay(
      std::string(BONEFALL_BINARY) + " --clock \"2026-03-10 09:00:00\" --frames 2050 --input " +
      (dir / "session.txt").string() + " --data-dir " + (dir / "data").string()));
  if (test::NoDisplayOpened(played.output)) GTEST_SKIP() << "no display could be opened: " << played.output;
  ASSERT_EQ(played.exitCode, 0) << played.output;

  const std::string file = (dir / "data" / "replays" / "replay-000002.json").string();
  std::ifstream in(file);
  const nlohmann::json replay = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(replay.is_object()) << "the second run was kept\n" << played.output;
  // The advert held the reset up for seconds after its request: what the window's run went through.
  const nlohmann::json request = EventOf(replay, "release", 0), reset = EventOf(replay, "reset", 0);
  ASSERT_TRUE(request.is_object() && reset.is_object()) << replay.dump();
  EXPECT_GT(reset["frame"].get<long long>(), request["frame"].get<long long>() + 200) << replay.dump();

  const test::CommandOutcome again = test::RunBonefall("sim --json --replay " + file);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output.find("did not follow"), std::string::npos) << again.output;
  const std::vector<nlohmann::json> reports = test::SimReports(again.output);
  ASSERT_EQ(reports.size(), 1u) << again.output;
  const nlohmann::json& report = reports.front();
  const nlohmann::json& run = replay["run"];
  const nlohmann::json& outcome = run["outcome"];
  EXPECT_GT(run["score"].get<int>(), 100) << "a launch that scores";
  EXPECT_EQ(report["ended"], replay["ended"]);
  for (const char* key : {"map", "vehicle", "pose", "force", "score"}) EXPECT_EQ(report[key], run[key]) << key;
  for (const char* key : {"coins", "air_time", "bone_breaks", "vehicle_breaks", "torn_parts"}) {
    EXPECT_EQ(report[key], outcome[key]) << key;
  }
  const std::pair<const char*, const char*> kinds[] = {
      {"Regular", "regular"}, {"BoneBreak", "bone_break"}, {"Dismembered", "dismembered"},
      {"VehicleBreak", "vehicle_break"}, {"Air", "air"}, {"Flip", "flip"}};
  for (const auto& [reported, recorded] : kinds) {
    EXPECT_EQ(report["scores"][reported], outcome["scores"][recorded]) << reported;
  }
}

// The end panel's "Watch replay" in the window: the replay screen opens over
// the game, the script goes on over it, and Escape brings the end panel back.
TEST(WindowRecording, WatchReplayOpensOverTheGameAndEscapeComesBack) {
  if (!test::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed; no display to draw on";
  test::TempDir dir;
  test::SeenTodaySave(dir / "data")->SetInt("CanShowAds", 0);
  std::ofstream(dir / "watch.txt") << "265 pad A 45\n"
                                   << "790 shot " << (dir / "panel.png").string() << "\n"
                                   << "800 tap 630 600\n"  // Watch replay
                                   << "830 shot " << (dir / "replay.png").string() << "\n"
                                   << "840 key Escape\n"
                                   << "870 shot " << (dir / "back.png").string() << "\n";
  const test::CommandOutcome played = test::RunCommand(test::InVirtualDisplay(
      std::string(BONEFALL_BINARY) + " --clock \"2026-03-10 09:00:00\" --map 1 --input " +
      (dir / "watch.txt").string() + " --data-dir " + (dir / "data").string()));
  if (test::NoDisplayOpened(played.output)) GTEST_SKIP() << "no display could be opened: " << played.output;
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_NE(played.output.find("replay closed at frame"), std::string::npos) << played.output;
  EXPECT_EQ(played.output.find("did not follow"), std::string::npos) << played.output;
  const auto panel = ReadPng(dir / "panel.png"), replay = ReadPng(dir / "replay.png"), back = ReadPng(dir / "back.png");
  ASSERT_TRUE(panel && replay && back);
  const test::Rgb kPurple{0x8e, 0x6c, 0xf0};
  // The Watch replay button's left end, and the replay bar's gold title where the end panel was.
  EXPECT_TRUE(test::Near(test::PixelAt(*panel, 535, 600), kPurple, 16)) << "the end panel offers the replay";
  EXPECT_GT(test::CountNear(*replay, 220, 535, 420, 580, kGold, 40), 100) << "the replay screen's bar";
  EXPECT_FALSE(test::Near(test::PixelAt(*replay, 535, 600), kPurple, 16));
  EXPECT_TRUE(Same(*panel, *back)) << "the game is where it was";
}

}  // namespace
}  // namespace bf
