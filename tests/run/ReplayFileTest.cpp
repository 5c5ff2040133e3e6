/*
 * Checks that a recorded run survives being written as JSON text and read back, and that the
 * folder of kept runs is pruned correctly. Sample builds one recording with most fields set;
 * ReplayText turns it into text and ParseReplay must return an equal recording. Edited damages
 * that text in one place, and a damaged text must give no recording but a one-line refusal. The
 * shelf tests store the same sample repeatedly, so file names alone tell the runs apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run/ReplayFile.h"
#include "run/ReplayShelf.h"
#include "support/TempDir.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Builds a call made between frames; InFrame starts from this and then overrides the phase.
ReplayEvent Event(long long frame, long long step, ReplayAction action, int id = 0, int flag = 0, int best = 0,
                  std::string name = {}) {
  return ReplayEvent{frame, step, FramePhase::BetweenFrames, action, id, flag, best, std::move(name)};
}

// A call made inside a frame, as a window's input makes it.
ReplayEvent InFrame(long long frame, long long step, FramePhase phase, ReplayAction action, int flag = 0) {
  ReplayEvent event = Event(frame, step, action, 0, flag);
  event.phase = phase;
  return event;
}

RunRecording Sample() {
  RunRecording r;
  // Above 2147483647, the largest signed 32-bit value, so a seed read through a signed int would
  // not compare equal.
  r.seed = 4000000000u;
  r.draws = 1234567;
  r.stickman = 3;
  r.slowMotion = false;
  r.endFrame = 900;
  r.ended = "complete";
  r.watchFrom = 40;
  r.map = 4;
  r.vehicle = 13;
  r.pose = 1;
  r.props = {{0, 1}, {2, 10}};
  r.force = 0.92f;
  // The order is part of the format: frames never go back, and within a frame the phases follow
  // BeforeSteps, AfterSteps, AfterRoutines. From frame 90 on, step trails frame by two, so a
  // reader that mixed up the two numbers would be caught.
  r.events = {Event(0, 0, ReplayAction::Start),
              Event(0, 0, ReplayAction::Map, 4, 1, 2444),
              Event(3, 3, ReplayAction::Vehicle, 13, 1, 0, "Vespa"),
              Event(3, 3, ReplayAction::NextPose),
              Event(5, 5, ReplayAction::PropPlace, 2),
              Event(5, 5, ReplayAction::Prop, 10),
              Event(40, 40, ReplayAction::Press, 0, 1),
              Event(63, 63, ReplayAction::Release, 0, 1),
              Event(90, 88, ReplayAction::Eject),
              InFrame(95, 93, FramePhase::BeforeSteps, ReplayAction::Press),
              InFrame(95, 93, FramePhase::AfterSteps, ReplayAction::Release),
              InFrame(140, 138, FramePhase::AfterRoutines, ReplayAction::Reset, 1)};
  r.sound = false;
  r.stepAccumulator = 0.0125;
  RunOutcome outcome;
  outcome.scores = {120, 40, 300, 0, 25, 100};
  outcome.coins = 7;
  outcome.airTime = 1.75f;
  outcome.boneBreaks = 3;
  outcome.vehicleBreaks = 2;
  outcome.tornParts = {"Head", "Left Arm"};
  r.outcome = outcome;
  return r;
}

TEST(ReplayFile, ReadsBackWhatItWrote) {
  const RunRecording sample = Sample();
  const ReplayRead read = ParseReplay(ReplayText(sample));
  ASSERT_TRUE(read.recording) << read.refusal;
  EXPECT_EQ(*read.recording, sample);
  EXPECT_LT(ReplayText(sample).size(), 4096u) << "a few KB";
}

// Replaces only the first match, so the searched text must be specific enough to hit the intended
// field first. The leading quote in "frame":90 keeps it from matching inside "end_frame":900. A
// search text that is no longer found fails the test, so a change in the written format cannot
// turn a case into a check of undamaged text.
std::string Edited(const std::string& from, const std::string& to) {
  std::string text = ReplayText(Sample());
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ReplayFile, TheFirstRecordingsReadWithTheirRunsDefaults) {
  // As the first recordings were written: calls between frames, no switches
  // but slow motion, no outcome, resets at once after their requests.
  const std::string first =
      R"({"format":"bonefall replay","version":1,"seed":5489,"draws":2,"stickman":1,"slow_motion":true,)"
      R"("end_frame":300,"ended":"timeout","watch_from":10,"run":{"map":1,"vehicle":0,"pose":0,"props":[],)"
      R"("force":0.5,"score":12},"events":[{"do":"start","frame":0,"step":0},{"do":"press","frame":10,"step":10}]})";
  const ReplayRead read = ParseReplay(first);
  ASSERT_TRUE(read.recording) << read.refusal;
  const RunRecording& r = *read.recording;
  // The old text has none of these keys, so the values come from the reader's defaults: sound on,
  // an empty accumulator and calls between frames.
  EXPECT_TRUE(r.sound);
  EXPECT_EQ(r.stepAccumulator, 0.0);
  EXPECT_FALSE(r.resetsRecorded);
  EXPECT_FALSE(r.outcome);
  EXPECT_EQ(r.events[1].phase, FramePhase::BetweenFrames);
}

TEST(ReplayFile, RefusesDamageAndOtherVersionsInOneLine) {
  // Each text breaks one rule. Frame 90 turned into 9 falls behind the release at 63 and is out of
  // order, while 901 lies past the end frame 900 and is a bad frame. Moving the press at frame 95
  // to after_routines puts it behind the release in after_steps, so order is checked by phase too.
  // The "force" edit slips in the value 7 and hands the old number to a key "x", which keeps the
  // JSON well formed.
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"", "not a replay file"},
      {"[1,2,3]", "not a replay file"},
      {"{\"format\":\"photo\",\"version\":1}", "not a replay file"},
      {Edited("\"version\":1", "\"version\":2"), "a replay of version 2; this game plays version 1"},
      {Edited("\"version\":1", "\"version\":-1"), "version -1"},
      {Edited("\"version\":1", "\"version\":\"1\""), "damaged: no version"},
      {ReplayText(Sample()).substr(0, 120), "not a replay file"},
      {Edited("\"seed\":4000000000", "\"seed\":-4"), "damaged: \"seed\""},
      {Edited("\"end_frame\":900", "\"end_frame\":999999999"), "damaged: \"end_frame\""},
      {Edited("\"do\":\"eject\"", "\"do\":\"explode\""), "damaged: unknown event \"explode\""},
      {Edited("{\"do\":\"start\",\"frame\":0,\"step\":0}", "{\"do\":\"press\",\"frame\":0,\"step\":0}"),
       "damaged: the first event is not the start"},
      {Edited("\"frame\":90", "\"frame\":9"), "damaged: events out of order"},
      {Edited("\"frame\":90", "\"frame\":901"), "damaged: \"frame\""},
      {Edited("\"force\":", "\"force\":7,\"x\":"), "damaged: \"force\""},
      {Edited("\"ended\":\"complete\"", "\"ended\":\"maybe\""), "damaged: \"ended\""},
      {Edited("\"name\":\"Vespa\"", "\"name\":\"" + std::string(100, 'x') + "\""), "too long"},
      {Edited("\"watch_from\":40", "\"watch_from\":[[[[[[[[[[1]]]]]]]]]]"), "nested too deep"},
      {Edited("\"phase\":\"before_steps\"", "\"phase\":\"sideways\""), "damaged: unknown phase \"sideways\""},
      {Edited("\"phase\":\"before_steps\"", "\"phase\":\"after_routines\""), "damaged: events out of order"},
      {Edited("\"step_accumulator\":0.0125", "\"step_accumulator\":3"), "damaged: \"step_accumulator\""},
      {Edited("\"bone_breaks\":3", "\"bone_breaks\":-3"), "damaged: \"bone_breaks\""},
      {Edited("\"torn_parts\":[\"Head\"", "\"torn_parts\":[7"), "a torn part is not a short name"},
  };
  for (const auto& c : cases) {
    const ReplayRead read = ParseReplay(c.text);
    EXPECT_FALSE(read.recording) << c.says;
    EXPECT_NE(read.refusal.find(c.says), std::string::npos) << "got: " << read.refusal;
    // The refusal must stay on one line whatever the damaged text contained.
    EXPECT_EQ(read.refusal.find('\n'), std::string::npos) << read.refusal;
  }
}

TEST(ReplayFile, AMissingFileIsNamed) {
  const ReplayRead read = ReadReplayFile("/nonexistent/replay-000001.json");
  EXPECT_FALSE(read.recording);
  EXPECT_EQ(read.refusal, "replay /nonexistent/replay-000001.json: cannot be read");
}

// Keeps the order of the list, which the tests rely on when they look at the front and back.
std::vector<std::string> Names(const std::vector<fs::path>& files) {
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  return names;
}

TEST(ReplayShelf, KeepsTheLastTwentyAndEveryStarredOne) {
  test::TempDir data;
  const ReplayShelf shelf(data / "replays");
  std::vector<fs::path> kept;
  for (int i = 0; i < 3; ++i) kept.push_back(*shelf.Keep(Sample()));
  const auto starred = shelf.Star(kept[0], true);
  ASSERT_TRUE(starred);
  EXPECT_EQ(starred->filename(), "starred-000001.json");
  EXPECT_TRUE(ReplayShelf::IsStarred(*starred));
  // Runs 4 to 24 are added. With run 1 starred, 2 to 24 are 23 unstarred runs, so 2, 3 and 4 are
  // dropped and 5 to 24 remain.
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(shelf.Keep(Sample()));
  const std::vector<std::string> names = Names(shelf.List());
  // The starred run comes on top of the limit and does not use up one of its places.
  ASSERT_EQ(names.size(), ReplayShelf::kKeptRuns + 1);
  EXPECT_EQ(names.front(), "starred-000001.json");
  EXPECT_EQ(names[1], "replay-000005.json") << "the oldest unstarred ones went";
  EXPECT_EQ(names.back(), "replay-000024.json");
  const ReplayRead read = ReadReplayFile(data / "replays" / "replay-000024.json");
  ASSERT_TRUE(read.recording) << read.refusal;
  EXPECT_EQ(*read.recording, Sample());
  // Unstarred, it is an ordinary run again: the next keep drops it as the oldest.
  ASSERT_TRUE(shelf.Star(*starred, false));
  // This writes run 25. Unstarred are now 1 and 5 to 25, which is 22 runs, so both 1 and 5 go and
  // 6 becomes the oldest.
  ASSERT_TRUE(shelf.Keep(Sample()));
  EXPECT_EQ(Names(shelf.List()).front(), "replay-000006.json");
}

TEST(ReplayShelf, OtherFilesInTheFolderAreLeftAlone) {
  test::TempDir data;
  fs::create_directories(data / "replays");
  // Near misses of the real name pattern: letters for the number, a trailing .part, and no number
  // at all.
  for (const char* name : {"notes.txt", "replay-abc.json", "replay-000099.json.part", "replay-.json"}) {
    std::ofstream(data / "replays" / name) << "x";
  }
  const ReplayShelf shelf(data / "replays");
  EXPECT_TRUE(shelf.List().empty());
  // Numbering starts at 1, so the 99 in the .part file is not taken for a used number.
  EXPECT_EQ(shelf.Keep(Sample())->filename(), "replay-000001.json");
  EXPECT_TRUE(fs::exists(data / "replays" / "notes.txt"));
  // Starring must refuse a file that is not a replay, or it would rename something foreign to the
  // shelf.
  EXPECT_FALSE(shelf.Star(data / "replays" / "notes.txt", true));
}

}  // namespace
}  // namespace bf
