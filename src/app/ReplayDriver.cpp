#include "app/ReplayDriver.h"

#include <fmt/format.h>

#include "hazards/PropHolder.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"
#include "run/RunResult.h"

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

long long ReplayDriver::StepNow() const { return world_.time().physicsStepCount - stepAtStart_; }

void ReplayDriver::ApplyDue() {
  const std::vector<ReplayEvent>& events = recording_.events;
  for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
    const ReplayEvent& event = events[next_];
    if (event.action == ReplayAction::Start) stepAtStart_ = world_.time().physicsStepCount;
    if (!diverged_ && StepNow() != event.step) {
      diverged_ = true;
      log::Warn("replay: frame {} came on physics step {}, recorded on {}; the run goes its own way from here",
                frame_, StepNow(), event.step);
    }
    Apply(event);
  }
}

void ReplayDriver::Advance() {
  ApplyDue();
  world_.Tick(kFrameSeconds);
  ++frame_;
}

bool ReplayDriver::Finished() const {
  if (recording_.ended != "complete") return frame_ >= recording_.endFrame;
  if (frame_ >= recording_.endFrame + kTallyFrames) return true;
  const GamePlayCTL& run = *scene_.run;
  return frame_ > recording_.watchFrom && run.IsComplete() && !run.IsTallyCounting();
}

bool ReplayDriver::Diverged() const {
  if (diverged_) return true;
  if (!Finished()) return false;
  const GamePlayCTL& run = *scene_.run;
  if (recording_.ended == "complete") return !run.IsComplete() || run.LastRun().score != recording_.score;
  return run.Score() != recording_.score;
}

void ReplayDriver::Apply(const ReplayEvent& event) {
  GamePlayCTL& run = *scene_.run;
  Func& profile = *scene_.profile;
  switch (event.action) {
    case ReplayAction::Start:
      // The generator and switches as they stood when the session began.
      world_.Rng().Restore(recording_.seed, recording_.draws);
      profile.SetStickManCurrent(static_cast<float>(recording_.stickman));
      profile.SetSlow(recording_.slowMotion ? 1.0f : -1.0f);
      if (MainMenuCTL* screens = world_.GetService<MainMenuCTL>()) {
        screens->ShowGamePlay();
      } else {
        run.StartGame();
      }
      break;
    case ReplayAction::Map:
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
  }
}

}  // namespace bf
