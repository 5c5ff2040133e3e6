/*
 * Feeds recorded calls back to the run controller and the profile, and judges whether the run
 * follows its recording. Advance applies the calls due between frames, then ticks the world;
 * during the tick a world system reports three more points of the frame, and each goes through
 * ApplyUpTo, which moves one cursor along the event list. Frames and physics steps are counted
 * from the recorded Start. Check belongs before the first Advance, because Apply looks ids up
 * without reporting a missing one.
 */
#include "app/ReplayDriver.h"

#include <fmt/format.h>

#include "hazards/PropHolder.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"
#include "run/RunResult.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {
// A complete run is followed until its tally has counted up; never longer than this past its end.
constexpr long long kTallyFrames = 60 * 60;
}  // namespace

ReplayDriver::ReplayDriver(World& world, QuietScene scene, RunRecording recording)
    : world_(world), scene_(scene), recording_(std::move(recording)) {}

std::string ReplayDriver::Check() const {
  // The stick man at the start may name none, as the save did: the run falls back to the first.
  const Func& profile = *scene_.profile;
  // Only ids that name catalogue entries are looked up. Vehicle id 0 passes without a lookup, and
  // a prop place is checked against the list of places when it is applied.
  for (const ReplayEvent& event : recording_.events) {
    switch (event.action) {
      case ReplayAction::Map:
        if (!profile.NodeMap(event.id)) return fmt::format("no map with ID {}", event.id);
        break;
      case ReplayAction::StickMan:
        if (!profile.NodeStickShop(event.id)) return fmt::format("no stick man with ID {}", event.id);
        break;
      case ReplayAction::Vehicle:
        if (event.id != 0 && !profile.NodeVehicleShop(event.id)) return fmt::format("no vehicle with ID {}", event.id);
        break;
      case ReplayAction::Prop:
        if (!profile.NodeProp(event.id)) return fmt::format("no prop with ID {}", event.id);
        break;
      default:
        break;
    }
  }
  return {};
}

// Hands the driver each point of a frame at which a recorded call may be due.
class ReplayCalls final : public WorldSystem {
 public:
  explicit ReplayCalls(ReplayDriver& driver) : driver_(&driver) {}
  // The world owns this system and may keep ticking after the driver is gone; from then on the
  // hooks do nothing.
  void Detach() { driver_ = nullptr; }
  void BeginFrame() override { Due(FramePhase::BeforeSteps); }
  void AfterUpdate() override { Due(FramePhase::AfterSteps); }
  void LateFrame() override { Due(FramePhase::AfterRoutines); }

 private:
  void Due(FramePhase phase) {
    if (driver_) driver_->ApplyUpTo(phase);
  }
  ReplayDriver* driver_;
};

ReplayDriver::~ReplayDriver() {
  // calls_ points into the world, so the driver has to be destroyed while the world still exists.
  if (calls_) calls_->Detach();
}

long long ReplayDriver::StepNow() const { return world_.time().physicsStepCount - stepAtStart_; }

long long ReplayDriver::frame() const {
  return started_ ? static_cast<long long>(world_.time().frameCount) - frameAtStart_ : 0;
}

// Applies events in list order and stops at the first one not yet due, so the list must be sorted
// by frame and then by phase. An event left waiting is tried again at the next point of the frame.
void ReplayDriver::ApplyUpTo(FramePhase phase) {
  const std::vector<ReplayEvent>& events = recording_.events;
  for (; next_ < events.size(); ++next_) {
    const ReplayEvent& event = events[next_];
    // The session's start is the first call: the frame it comes in is frame 0, at the point it was recorded at.
    if (!started_ && event.phase != phase) break;
    // Read anew for each event, because a Start applied just before sets the count back to 0.
    const long long now = frame();
    // An event of frame 12 waits through frame 11, and on frame 12 until its own phase is reached;
    // on frame 13 it is due at any phase. This relies on the FramePhase values being declared in
    // the order they come in a frame.
    if (event.frame > now || (event.frame == now && event.phase > phase)) break;
    if (event.action == ReplayAction::Start) {
      started_ = true;
      frameAtStart_ = world_.time().frameCount;
      stepAtStart_ = world_.time().physicsStepCount;
    }
    // Checked after a Start has set its zero points, so that event is compared with frame 0 and
    // step 0. Only the first mismatch is logged, and later events are still applied by frame.
    if (!diverged_ && (StepNow() != event.step || frame() != event.frame)) {
      diverged_ = true;
      log::Warn("replay: a call of frame {} came on physics step {}, recorded on {}; the run goes its own way "
                "from here",
                event.frame, StepNow(), event.step);
    }
    Apply(event);
  }
}

void ReplayDriver::ApplyDue() { ApplyUpTo(FramePhase::BetweenFrames); }

void ReplayDriver::Advance() {
  // The hooks join the world once, on the first Advance and before its tick, so calls recorded
  // inside that frame are caught too.
  if (!calls_) calls_ = world_.AddSystem(std::make_unique<ReplayCalls>(*this));
  ApplyDue();
  world_.Tick(kFrameSeconds);
}

bool ReplayDriver::Finished() const {
  const long long now = frame();
  // A run that did not complete has no tally to wait for and stops right at its end frame.
  if (recording_.ended != "complete") return now >= recording_.endFrame;
  // With an end frame of 1000, the wait for the tally gives up at frame 4600.
  if (now >= recording_.endFrame + kTallyFrames) return true;
  const GamePlayCTL& run = *scene_.run;
  // Frames up to watchFrom do not count, so an earlier run of the session that completed cannot
  // end the replay.
  return now > recording_.watchFrom && run.IsComplete() && !run.IsTallyCounting();
}

bool ReplayDriver::EndedOtherwise() const {
  const GamePlayCTL& run = *scene_.run;
  const bool complete = recording_.ended == "complete";
  if (complete && !run.IsComplete()) return true;
  const RunResult& result = run.LastRun();
  // A complete run is compared by its stored result, an unfinished one by the live score. A
  // recording without an outcome is judged by this score alone.
  if ((complete ? result.score : run.Score()) != recording_.score) return true;
  if (!recording_.outcome) return false;
  const RunOutcome& recorded = *recording_.outcome;
  if ((complete ? result.scores : run.AllScores()) != recorded.scores) return true;
  if (complete && result.coins != recorded.coins) return true;
  const StickMan* man = run.CurrentStickMan();
  if (man && (man->_AirTime != recorded.airTime || man->_TotalBoneBreak != recorded.boneBreaks ||
              man->TearedParts != recorded.tornParts)) {
    return true;
  }
  const Vehicle* vehicle = run.CurrentVehicle();
  // No vehicle counts as 0 breaks, while without a stick man his figures are not compared.
  return (vehicle ? vehicle->_TotalBreak : 0) != recorded.vehicleBreaks;
}

bool ReplayDriver::Diverged() const {
  if (diverged_) return true;
  // The totals are compared only once the run is over, as before that they are still changing.
  return Finished() && EndedOtherwise();
}

void ReplayDriver::Apply(const ReplayEvent& event) {
  GamePlayCTL& run = *scene_.run;
  Func& profile = *scene_.profile;
  switch (event.action) {
    case ReplayAction::Start:
      // The generator, the step clock and the switches as they stood when the session began.
      world_.Rng().Restore(recording_.seed, recording_.draws);
      world_.time().stepAccumulator = recording_.stepAccumulator;
      profile.SetStickManCurrent(static_cast<float>(recording_.stickman));
      profile.SetSlow(recording_.slowMotion ? 1.0f : -1.0f);
      profile.SetSound(recording_.sound ? 1.0f : -1.0f);
      run.SetResetsFromRecording(recording_.resetsRecorded);
      // The start goes through the menu screens when the world has them, and straight to the run
      // controller otherwise.
      if (MainMenuCTL* screens = world_.GetService<MainMenuCTL>()) {
        screens->ShowGamePlay();
      } else {
        run.StartGame();
      }
      break;
    case ReplayAction::Map:
      // The recorded best score is in place before the map is made, whatever this world's save
      // held.
      profile.SetBestScore(event.id, event.best);
      run._CreMap(LoadMapTemplate(profile, event.id), event.flag != 0);
      break;
    case ReplayAction::StickMan:
      profile.SetStickManCurrent(static_cast<float>(event.id));
      run.InstantiateStick();
      break;
    case ReplayAction::Vehicle:
      run.SetPoseWhenSelectNewVehicle(event.id, event.name, false, event.flag != 0);
      break;
    case ReplayAction::NextPose:
      run._NextPos();
      break;
    case ReplayAction::PrevPose:
      run._PrePos();
      break;
    case ReplayAction::PropPanel:
      run.ClickPropBt();
      break;
    case ReplayAction::PropPlace: {
      const std::vector<Ref<PropHolder>>& places = run.PropHolders();
      // With three places, id 3 gives no place and the call is skipped.
      PropHolder* place = event.id < static_cast<int>(places.size()) ? places[event.id].Get() : nullptr;
      if (place) run.GetPosiSetProp(*place);
      break;
    }
    case ReplayAction::Prop:
      run._CrePop(LoadPropTemplate(profile, event.id));
      break;
    case ReplayAction::PropPanelClose:
      run.UnActivePnlProp();
      break;
    case ReplayAction::PropDone:
      run.DoneProp();
      break;
    case ReplayAction::Press:
      run.ClickForce();
      break;
    case ReplayAction::Release:
      run.UnClick();
      break;
    case ReplayAction::Eject:
      run.Eject();
      break;
    case ReplayAction::Replay:
      run.ReplayGame();
      break;
    case ReplayAction::Reset:
      run.ResetAfterAdvert(event.flag != 0);
      break;
  }
}

}  // namespace bf
