/*
 * Collects the calls of a session, stamped with frames and physics steps counted from Begin, and
 * hands out a finished recording on request. Begin must come first, as Note and Finish do nothing
 * before it. Note also keeps the current map, vehicle and props up to date beside the list of
 * events.
 */
#include "run/RunRecorder.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "run/ReplayFile.h"

namespace bf {

long long RunRecorder::FrameNow(const World& world) const {
  // Counted from Begin: if that was at frame 1500, a call at frame 1530 is stored as 30.
  return static_cast<long long>(world.time().frameCount) - frameAtStart_;
}

long long RunRecorder::StepNow(const World& world) const {
  return static_cast<long long>(world.time().physicsStepCount) - stepAtStart_;
}

void RunRecorder::Begin(const World& world, int stickman, bool slowMotion, bool sound) {
  active_ = true;
  overflowed_ = false;
  frameAtStart_ = static_cast<long long>(world.time().frameCount);
  stepAtStart_ = static_cast<long long>(world.time().physicsStepCount);
  // -1 stands for not yet set, because 0 is a valid frame and a valid place.
  watchFrom_ = -1;
  holder_ = -1;
  session_ = {};
  const RandomGenerator& rng = world.Rng();
  // The seed and the number of draws together fix where the generator stands, even when it was
  // used before Begin.
  session_.seed = rng.seed();
  session_.draws = rng.draws();
  session_.stickman = stickman;
  session_.slowMotion = slowMotion;
  session_.sound = sound;
  session_.stepAccumulator = world.time().stepAccumulator;
}

void RunRecorder::Note(const World& world, ReplayAction action, int id, int flag, std::string name, int best) {
  if (!active_ || overflowed_) return;
  // 20000 events fit; the next call stops the recording until another Begin, and Finish then
  // returns none.
  if (session_.events.size() >= kMaxReplayEvents) {
    overflowed_ = true;
    log::Warn("replay: the session has more than {} calls; it is no longer recorded", kMaxReplayEvents);
    return;
  }
  ReplayEvent event{FrameNow(world), StepNow(world), world.time().framePhase, action, id, flag, best, std::move(name)};
  switch (action) {
    case ReplayAction::Map:
      // A new map starts without a vehicle or props, so what was noted for the old one is dropped.
      session_.map = id;
      session_.vehicle = 0;
      session_.props.clear();
      holder_ = -1;
      break;
    case ReplayAction::Vehicle:
      session_.vehicle = id;
      break;
    case ReplayAction::PropPlace:
      holder_ = id;
      break;
    case ReplayAction::Prop:
      // A prop noted before any place was chosen stays in the events but is not listed here.
      if (holder_ >= 0) session_.props.emplace_back(holder_, id);
      break;
    case ReplayAction::Press:
      // Each new press moves the mark, so watching starts from the last one.
      if (flag) watchFrom_ = event.frame;
      break;
    default:
      break;
  }
  session_.events.push_back(std::move(event));
}

// Works on a copy and leaves the session running, so a later Finish returns the events of the
// earlier one and those since.
std::optional<RunRecording> RunRecorder::Finish(const World& world, std::string ended, float force, int pose,
                                                int score, RunOutcome outcome) const {
  if (!active_ || overflowed_ || watchFrom_ < 0) return std::nullopt;
  RunRecording recording = session_;
  recording.endFrame = FrameNow(world);
  if (recording.endFrame > kMaxReplayFrames) {
    log::Warn("replay: the session ran longer than an hour; it is not kept");
    return std::nullopt;
  }
  recording.ended = std::move(ended);
  recording.watchFrom = watchFrom_;
  recording.force = force;
  recording.pose = pose;
  recording.score = score;
  recording.outcome = std::move(outcome);
  return recording;
}

}  // namespace bf
