#pragma once
// Plays a recording again in a world whose game scene was opened quietly
// (QuietScene) with the recording's seed: the world ticks whole frames of
// 1/60 s, and each of the player's calls goes to the run controller on the
// frame it came on and at the same point of that frame (before or after its
// physics steps, or between frames), so the run unfolds exactly as it was
// recorded, in a window as in the simulator.
#include <string>

#include "app/QuietScene.h"
#include "run/RunRecording.h"

namespace bf {

class World;
class ReplayCalls;

class ReplayDriver {
 public:
  ReplayDriver(World& world, QuietScene scene, RunRecording recording);
  ~ReplayDriver();
  ReplayDriver(const ReplayDriver&) = delete;
  ReplayDriver& operator=(const ReplayDriver&) = delete;

  // The recording's ids against the catalogue: the problem in one line, empty when it can be played.
  std::string Check() const;
  // The calls due between the last frame and the next.
  void ApplyDue();
  // ApplyDue, then one frame with the calls that came during it.
  void Advance();
  // Frames played since the session started.
  long long frame() const;
  // The recorded run is over: past its end, or complete with its tally counted.
  bool Finished() const;
  // A call came on another physics step than when recorded, or the run ended
  // otherwise than it did: it did not follow the recording.
  bool Diverged() const;
  const RunRecording& recording() const { return recording_; }

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  friend class ReplayCalls;
  // The calls recorded up to this point of the current frame.
  void ApplyUpTo(FramePhase phase);
  void Apply(const ReplayEvent& event);
  long long StepNow() const;
  bool EndedOtherwise() const;

  World& world_;
  QuietScene scene_;
  RunRecording recording_;
  ReplayCalls* calls_ = nullptr;  // owned by the world
  std::size_t next_ = 0;
  bool started_ = false;
  long long frameAtStart_ = 0;
  long long stepAtStart_ = 0;
  bool diverged_ = false;
};

}  // namespace bf
