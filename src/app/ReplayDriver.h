#pragma once
// Plays a recording again in a world whose game scene was opened quietly
// (QuietScene) with the recording's seed: the player's calls go to the run
// controller on the frames they came on, one whole frame of 1/60 s at a
// time, so the run unfolds exactly as it was recorded.
#include <string>

#include "app/QuietScene.h"
#include "run/RunRecording.h"

namespace bf {

class World;

class ReplayDriver {
 public:
  ReplayDriver(World& world, QuietScene scene, RunRecording recording);

  // The recording's ids against the catalogue: the problem in one line, empty when it can be played.
  std::string Check() const;
  // The calls due before the next frame.
  void ApplyDue();
  // ApplyDue, then one frame.
  void Advance();
  // Frames played since the session started.
  long long frame() const { return frame_; }
  // The recorded run is over: past its end, or complete with its tally counted.
  bool Finished() const;
  // A call came on another physics step than when recorded, or the run ended
  // with other points: it did not follow the recording.
  bool Diverged() const;
  const RunRecording& recording() const { return recording_; }

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  void Apply(const ReplayEvent& event);
  long long StepNow() const;

  World& world_;
  QuietScene scene_;
  RunRecording recording_;
  std::size_t next_ = 0;
  long long frame_ = 0;
  long long stepAtStart_ = 0;
  bool diverged_ = false;
};

}  // namespace bf
