/*
 * Drives a run through its states: _CreMap puts a map in place, ClickForce and UnClick charge and
 * launch, and ResetGame returns everything to the start. `_isClick` decides what a release of the
 * force button means, while `_IsStartGame` marks a run that can be ejected from. Resets the player
 * asks for go through an advert and come back by way of the run controller to AfterResetRequest or
 * AfterReplay. While a recording sets the resets, none is requested here.
 */
#include "run/RunLifecycle.h"

#include "game/ControlBindings.h"
#include "game/ParticlesManager.h"
#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/EndCountdown.h"
#include "run/ForceBar.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/MenuShowcase.h"
#include "run/RunBackground.h"
#include "run/RunMusic.h"
#include "run/RunRiders.h"
#include "run/RunScore.h"
#include "run/RunTally.h"
#include "run/RunWidgets.h"
#include "services/AdCheo.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

using S = RunLifecycle::Settings;
const bool kRegistered = ComponentRegistrar<RunLifecycle>("RunLifecycle")
                             .Field("_forceBar", &RunLifecycle::settings, &S::_forceBar)
                             .Field("_ParticleMng", &RunLifecycle::settings, &S::_ParticleMng)
                             .Register();

constexpr float kRunOrthoSize = 8.0f;
constexpr float kParticlesHiddenSeconds = 0.1f;
// Native advert kinds: 2 while charging, 1 between runs.
constexpr int kChargingNative = 2;
constexpr int kBetweenRunsNative = 1;

}  // namespace

// Runs as a routine, so StartGame goes on at once while the node stays hidden for 0.1 seconds.
Routine RunLifecycle::HideParticlesBriefly() {
  Show(settings._ParticleMng, false);
  co_await WaitSeconds(kParticlesHiddenSeconds);
  Show(settings._ParticleMng, true);
}

// Readies the scene without touching the map or `_isClick`; the launched state is cleared by
// ResetGame, which _CreMap calls.
void RunLifecycle::StartGame() {
  Time::SetTimeScale(1.0f);
  Show(run().settings._ParentInstantiate, true);
  _IsLeftRun = false;
  run().showcase().Stop();
  StartRoutine(HideParticlesBriefly());
  run().music().PlaySoundNhacNen(false, false);
  if (CameraFl* camera = run().settings._CameraFl.Get()) camera->SetOrthoSize(kRunOrthoSize);
  Show(run().widgets._ButtonPropDone, false);
  run().riders().NewStandingStickMan();
  run().menu().StartFillRun();
  _IsStartGame = false;
}

void RunLifecycle::_CreMap(const TemplateRef& map, bool istestmap) {
  _isTestMap = istestmap;
  if (Map* old = MapCurrent_.Get()) world().Destroy(&old->gameObject());
  // Cleared first, so that a failed copy leaves no map instead of the one being destroyed. The
  // steps below then run with an empty list of prop places.
  MapCurrent_ = {};
  if (GameObject* copy = world().Instantiate(map, run().RunParent())) MapCurrent_ = Ref<Map>(copy->GetComponent<Map>());
  Map* current = MapCurrent_.Get();
  if (!current) log::Error("run: the map template has no Map");
  if (current) run().scoring().ShowBestScore(*current);
  // Read before ResetGame, which resets every place in this list.
  _PropHolder = current ? current->PropPlace() : std::vector<Ref<PropHolder>>{};
  if (current) {
    const Transform* center = current->_PosiCenterToCreateBG.Get();
    run().background().Create(center ? center->position() : current->transform().position(),
                              current->_ZoonBornQuadBG);
  }
  Show(run().widgets._ButtonProp, !_PropHolder.empty());
  // True leaves out the new stick man; the vehicle is destroyed at the end here anyway.
  ResetGame(true);
  if (ForceBar* bar = settings._forceBar.Get()) bar->ResetBar();
  run().countdown().StopEnd();
  // A new map always starts without a vehicle; the vehicle panel picks one.
  run().riders().DestroyVehicle();
}

void RunLifecycle::ResetGame(bool reset) {
  // Comes ahead of scoring().Clear() below, so the tally is settled before the score is wiped.
  run().tally().CreditIfCounting();
  Show(run().settings._ParentInstantiate, true);
  _IsStartGame = false;
  _IsLeftRun = false;
  if (!reset) run().riders().InstantiateStick();
  Time::SetTimeScale(1.0f);
  _VehicleMisison = 0;
  if (ParticlesManager* registry = world().GetService<ParticlesManager>()) registry->StopAllEffect();
  // Lets ClickForce charge again and makes the next release a launch instead of a reset request.
  _isClick = false;
  const RunWidgets& widgets = run().widgets;
  Show(widgets._ButtonLeft, true);
  run().scoring().Clear();
  Show(widgets._ButtonEject, false);
  Show(widgets._PnlEndGame, false);
  Show(widgets._ButtonStart, true);
  if (Map* map = MapCurrent_.Get()) {
    // Every chosen prop comes back whole.
    for (const Ref<PropHolder>& holder : _PropHolder) {
      if (PropHolder* place = holder.Get()) place->Reset(false);
    }
    map->MapReset();
  }
  run().countdown().Rearm();
  run().menu().NewRun();
}

// The press half of the force button. Once launched it does nothing, but the release that follows
// still reaches UnClick and asks for a reset.
void RunLifecycle::ClickForce() {
  if (_isClick) return;
  if (ForceBar* bar = settings._forceBar.Get()) bar->Click();
  BridgeController* bridge = run().bridge();
  if (bridge) bridge->LoadNative(kChargingNative);
  Show(run().widgets._ButtonLeft, false);
  // The level start is logged at the press, before the launch itself, and needs a map for its ID.
  if (bridge && MapCurrent_) bridge->LogLevelStartWithParameter(MapCurrent_->ID);
}

// The first release after a reset launches; any later one asks for a reset. So press and release
// launches, and a second press and release during the run requests the advert and a fresh start.
void RunLifecycle::UnClick() {
  const RunWidgets& widgets = run().widgets;
  if (!_isClick) {
    _isClick = true;
    ForceBar* bar = settings._forceBar.Get();
    // The bar is released before its value is read. That one value pushes both the stick man and
    // the vehicle; without a bar it is 0.
    if (bar) bar->UnClick();
    if (!isUI) Show(widgets._ButtonStart, false);
    const float strength = bar ? bar->Value() : 0.0f;
    if (StickMan* man = run().CurrentStickMan()) {
      if (const Map* map = MapCurrent_.Get()) {
        // The play area is in place before the force sets the stick man moving.
        if (const auto area = map->PlayArea()) man->SetPlayArea(*area);
      }
      man->_AddArowForce(strength);
    }
    Vehicle* vehicle = run().CurrentVehicle();
    if (vehicle) vehicle->AddForce(strength);
    Show(widgets._ButtonLeft, false);
    if (vehicle) Show(widgets._ButtonEject, true);
    if (Map* map = MapCurrent_.Get()) map->Spawner();
    _IsStartGame = true;
    // Gives the eject key its one use for this launch.
    isJump = false;
    run().countdown().StartTimeLimit();
  } else {
    // A reset request, during the run or on the end panel; it happens only once the advert closes.
    if (!run().ResetsFromRecording()) {
      // The advert may close after this component is gone, so the callback holds a Ref and checks
      // it. The false tells this request from ReplayGame's, which passes true.
      run().menu().InterAds("resetgame", [self = Ref<RunLifecycle>(this)] {
        if (RunLifecycle* lifecycle = self.Get()) lifecycle->run().ResetAfterAdvert(false);
      });
    }
  }
  run().menu().CheckingDayPlaying();
}

// Unlike _CreMap it keeps the map copy, and ResetGame(false) makes the riders anew.
void RunLifecycle::AfterReset() {
  ResetGame(false);
  if (ForceBar* bar = settings._forceBar.Get()) bar->ResetBar();
  run().countdown().StopEnd();
}

void RunLifecycle::AfterResetRequest() {
  AfterReset();
  if (BridgeController* bridge = run().bridge()) bridge->LoadNative(kBetweenRunsNative);
}

// Hides the button so that it cannot be used twice; the key's repeat is stopped by isJump in
// HandleKeys.
void RunLifecycle::Eject() {
  if (StickMan* man = run().CurrentStickMan()) man->Eject();
  Show(run().widgets._ButtonEject, false);
  run().menu().ClickButton();
}

void RunLifecycle::EnableEject(bool enable) { Show(run().widgets._ButtonEject, enable); }

void RunLifecycle::AfterReplay() {
  AfterReset();
  run().menu().StartFillRun();
  // Takes back the SetIsAdShow(true) that ReplayGame made before the rewarded advert.
  if (_isTestMap) run().menu().SetIsAdShow(false);
  if (AdCheo* cross = world().GetService<AdCheo>()) cross->CloseVideo();
}

// Only requests the replay: the reset waits for the advert's callback. The native advert calls at
// the end do not wait for it, and run even when a recording makes the reset.
void RunLifecycle::ReplayGame() {
  MenuLink& menu = run().menu();
  menu.ClickButton();
  const Ref<RunLifecycle> self(this);
  const auto reset = [self] {
    if (RunLifecycle* lifecycle = self.Get()) lifecycle->run().ResetAfterAdvert(true);
  };
  // Played again, the recording makes the reset when it came.
  if (!run().ResetsFromRecording()) {
    if (_isTestMap) {
      // A trial map replays only for a rewarded advert watched to its reward.
      menu.SetIsAdShow(true);
      menu.RewardAds(reset);
    } else {
      menu.InterAds("replay", reset);
    }
  }
  if (BridgeController* bridge = run().bridge()) {
    bridge->LoadNative(kBetweenRunsNative);
    bridge->HideNative();
  }
  menu.CheckingDayPlaying();
}

// Hides things without destroying them. The map copy stays, and StartGame or ResetGame shows the
// parent node again.
void RunLifecycle::Abandon() {
  _IsStartGame = false;
  _IsLeftRun = true;
  Show(run().settings._ParentInstantiate, false);
  Show(run().widgets._PnlVehicle, false);
  Show(run().widgets._PnlStickShop, false);
  Show(run().widgets._PnlProp, false);
}

void RunLifecycle::HandleKeys() {
  // Through the run controller, which records what the keys do for replays.
  const ControlBindings& controls = ControlBindings::Of(world());
  // Works once per launch: UnClick clears isJump, and a reset clears _IsStartGame, so the key is
  // dead between runs.
  if (controls.Pressed(GameAction::Eject) && _IsStartGame && !isJump) {
    run().Eject();
    isJump = true;
  }
  if (Input::GetKeyDown(Key::B)) run().menu().BackToMenu();
  if (Input::GetKeyDown(Key::U)) ToggleRunWidgets();
  // The force binding (the space bar, a pad's A or trigger) is the force button.
  if (controls.Pressed(GameAction::Force)) run().ClickForce();
  // Checked after the press, so if both fall in one frame ClickForce still comes before UnClick.
  if (controls.Released(GameAction::Force)) run().UnClick();
}

void RunLifecycle::ToggleRunWidgets() {
  isUI = !isUI;
  const RunWidgets& widgets = run().widgets;
  // The button's parent is switched, not the button, whose own state keeps following the run:
  // shown at a launch with a vehicle, hidden after an eject.
  if (GameObject* eject = widgets._ButtonEject.Get(); eject && eject->transform().parent()) {
    eject->transform().parent()->gameObject().SetActive(isUI);
  }
  Show(widgets._BtnWatchCoins, isUI);
  Show(widgets._pnlScore, isUI);
  Show(widgets._BtnSetting, isUI);
  run().menu().SetLabelCoinsActive(isUI);
}

}  // namespace bf
