#include "platform/core/FrameClock.h"

namespace bf {

namespace {
// A picture that comes up to a quarter of a picture early still takes its
// frame: a 60 Hz display's vsync jitters around the frame length and must
// not give 0 frames, then 2.
constexpr double kEarlyPictures = 0.25;
}  // namespace

int FrameClock::Due(double elapsedSeconds, double speed) {
  if (elapsedSeconds > 0.0 && speed > 0.0) pending_ += elapsedSeconds * speed;
  const double early = kEarlyPictures * kFrameSeconds * speed;
  int frames = 0;
  while (pending_ >= kFrameSeconds - early && frames < maxFrames_) {
    pending_ -= kFrameSeconds;
    ++frames;
  }
  if (frames == maxFrames_ && pending_ > 0.0) pending_ = 0.0;
  return frames;
}

}  // namespace bf
