#pragma once
// Keeps the recording of the map session under way: the run controller tells
// it each call the player makes, and hands out a copy when a run ends. Only
// reads the world, so a recorded run plays exactly as an unrecorded one.
#include <optional>
#include <string>

#include "run/RunRecording.h"

namespace bf {

class World;

class RunRecorder {
 public:
  // A map session starts: the generator and the step clock as they stand now
  // and the player's switches decide what follows.
  void Begin(const World& world, int stickman, bool slowMotion, bool sound);
  // One of the player's calls; ignored outside a session.
  void Note(const World& world, ReplayAction action, int id = 0, int flag = 0, std::string name = {}, int best = 0);
  // The watched run is over (`ended` "complete" or "timeout"): the session up
  // to now. None outside a session, before a launch, or when it grew too long.
  std::optional<RunRecording> Finish(const World& world, std::string ended, float force, int pose, int score,
                                     RunOutcome outcome) const;
  // Leaving for the menu ends the session.
  void Stop() { active_ = false; }
  bool IsRecording() const { return active_; }

 private:
  long long FrameNow(const World& world) const;
  long long StepNow(const World& world) const;

  bool active_ = false;
  bool overflowed_ = false;
  long long frameAtStart_ = 0;
  long long stepAtStart_ = 0;
  long long watchFrom_ = -1;
  int holder_ = -1;  // the prop place the next prop goes to
  RunRecording session_;
};

}  // namespace bf
