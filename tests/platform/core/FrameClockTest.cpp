/*
 * Feeds made-up picture intervals to a frame clock and compares the number of game frames due for
 * each one. The cases cover several display rates, slow motion, a long stall and time that stands
 * still or runs back.
 */
#include "platform/core/FrameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bf {
namespace {

constexpr double kFrame = FrameClock::kFrameSeconds;

// The frames each picture takes, for pictures `elapsed` seconds apart.
std::vector<int> FramesFor(const std::vector<double>& elapsed, double speed = 1.0) {
  // One clock serves the whole list, so time left over from one picture counts towards the next:
  // two half frames give 0, then 1.
  FrameClock clock;
  std::vector<int> frames;
  for (double seconds : elapsed) frames.push_back(clock.Due(seconds, speed));
  return frames;
}

TEST(FrameClock, TurnsTheDisplaysPaceIntoWholeFrames) {
  // Plain adding up would fail the jitter row: 0.97 of a frame would give 0, and the next 1.03
  // would bring the sum to 2.
  const struct {
    std::string what;
    std::vector<double> elapsed;
    double speed;
    std::vector<int> frames;
  } cases[] = {
      {"60 Hz: a frame a picture", {kFrame, kFrame, kFrame}, 1.0, {1, 1, 1}},
      {"60 Hz with vsync jitter never gives 0 then 2",
       {kFrame * 0.97, kFrame * 1.03, kFrame * 0.96, kFrame * 1.02, kFrame * 1.0},
       1.0,
       {1, 1, 1, 1, 1}},
      {"120 Hz: every other picture", {kFrame / 2, kFrame / 2, kFrame / 2, kFrame / 2}, 1.0, {0, 1, 0, 1}},
      {"30 Hz: two frames a picture", {kFrame * 2, kFrame * 2}, 1.0, {2, 2}},
      {"a stall takes at most four frames and drops the rest", {1.0, kFrame}, 1.0, {4, 1}},
      {"a quarter speed plays one frame in four pictures", {kFrame, kFrame, kFrame, kFrame, kFrame}, 0.25,
       {0, 0, 0, 1, 0}},
      {"a tenth speed plays one frame in ten pictures", std::vector<double>(10, kFrame), 0.1,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"no time, or time going back, plays nothing", {0.0, -1.0}, 1.0, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(FramesFor(c.elapsed, c.speed), c.frames) << c.what;
}

}  // namespace
}  // namespace bf
