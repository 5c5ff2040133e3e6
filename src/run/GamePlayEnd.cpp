// The end of a run: rest detection, the 3-2-1 countdown, replay, showcase.
#include "hazards/Map.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/ForceBar.h"
#include "run/GamePlayCTL.h"
#include "run/ShowWidget.h"
#include "run/MenuLink.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

// Turns rest reports from the run's stick man into a cancellable countdown that ends the run, and
// also drives replay and the scene behind the main menu. Rest starts the countdown routine and
// movement stops it; after the last number the routine fills the end panel and sets _IsComplete,
// and while that is set neither report has an effect. Replay does its reset inside an advert
// callback. The showcase rebuilds its own stick man and vehicle and launches them from a short
// routine, and it puts back the time scale that the freeze-frame lowers.
constexpr float kCountStepSeconds = 0.75f;
// Tested with a strict greater-than after counting, so the prompt first comes when the count
// reaches 7. The countdown does not zero the count, so later runs prompt again until the profile
// reports IsRate.
constexpr int kRatePromptAfterRuns = 6;
constexpr int kSuggestMapAfterRuns = 4;
constexpr float kFreezeDelaySeconds = 0.25f;
constexpr float kFreezeTimeScale = 0.01f;

void Restart(const Ref<Tween>& tween) {
  if (Tween* t = tween.Get()) {
    t->ResetToBeginning();
    t->SetEnabled(true);
    t->PlayForward();
  }
}

struct ShowcaseVehicle {
  int id;
  const char* poses;
};
// AnimShowMainMenu draws its index with a literal bound of 4, so a change in the number of entries
// must be made there too.
constexpr ShowcaseVehicle kShowcaseVehicles[] = {{13, "Vespa"}, {14, "Moto"}, {15, "Moto 2"}, {17, "Truck"}};

}  // namespace

// Compared by address, so a report from the showcase's man or a leftover copy cannot start the
// countdown of this run.
void GamePlayCTL::StickManAtRest(const StickMan& source) {
  if (&source == _StickManCurrent.Get()) _End();
}

void GamePlayCTL::StickManMoving(const StickMan& source) {
  if (&source == _StickManCurrent.Get()) StopEnd();
}

void GamePlayCTL::_End() {
  // One countdown per launched run: a second one would credit the run twice.
  if (_IsComplete || !_IsStartGame || IsRoutineRunning(_CoroCountDown)) return;
  _CoroCountDown = StartRoutine(_CountDown());
}

void GamePlayCTL::StopEnd() {
  // The countdown routine still has a short wait and its bridge calls ahead of it after it sets
  // _IsComplete; stopping it then would lose them.
  if (_IsComplete) return;
  StopRoutine(_CoroCountDown);
  if (Label* label = _TxtCountDown.Get()) label->gameObject().SetActive(false);
}

// Waits one step before showing anything, then shows 3, 2 and 1 for one step each: four waits of
// 0.75 s, so 3 s from rest to end panel. Movement during any of them cancels the routine before
// anything is scored.
Routine GamePlayCTL::_CountDown() {
  int i = 3;
  co_await WaitSeconds(kCountStepSeconds);
  for (;;) {
    if (Label* label = _TxtCountDown.Get()) {
      label->gameObject().SetActive(true);
      label->SetText(std::to_string(i));
      if (!_tweenScaleCountDown) _tweenScaleCountDown = Ref<Tween>(label->GetComponent<TweenScale>());
      if (!_tweenPositionCountDown) _tweenPositionCountDown = Ref<Tween>(label->GetComponent<TweenPosition>());
    }
    Restart(_tweenScaleCountDown);
    Restart(_tweenPositionCountDown);
    const int shown = i;
    i = i - 1;
    co_await WaitSeconds(kCountStepSeconds);
    if (shown < 2) break;
  }
  // The end panel opens without its buttons; Tally shows replay or back-to-menu when its rows are
  // done.
  Show(_BtnX2CoinEndGame, false);
  Show(BtnReplay, false);
  Show(_BtnBackToMenu, false);
  _CountRate += 1;
  // A world without a profile counts as not yet rated.
  const Func* profile = Func::_instance.Get();
  if (_CountRate > kRatePromptAfterRuns && !(profile && profile->IsRate())) menu_->ActivePnlRate(true);
  SetScoreEndGame();
  if (Label* label = _TxtCountDown.Get()) label->gameObject().SetActive(false);
  Show(_PnlEndGame, true);
  CountText();
  countSuggestEndGame += 1;
  // Counts 1 to 4 pass and the fifth run end suggests a map. Both counts restart, so the menu's
  // own count does not follow at once with a second suggestion.
  if (countSuggestEndGame > kSuggestMapAfterRuns) {
    countSuggestEndGame = 0;
    countSuggestBackMenu = 0;
    menu_->SetSuggestMap();
  }
  Show(_ParentInstantiate, false);
  // No wait lies between the last number and this flag, so movement cannot cancel a run that is
  // already half finished.
  _IsComplete = true;
  Show(_ButtonStart, false);
  co_await WaitRealSeconds(0.2f);
  if (BridgeController* bridge = BridgeController::instance.Get()) {
    bridge->ShowNative();
    if (const Map* map = MapCurrent.Get()) bridge->LogLevelCompleteWithParameter(map->ID);
  }
}

// Second half of ReplayGame, run from the advert callback. On a trial it also takes back the
// SetIsAdShow(true) made before the advert was asked for.
void GamePlayCTL::AfterReplay(bool trial) {
  ResetGame(false);
  if (ForceBar* bar = _forceBar.Get()) bar->ResetBar();
  StopEnd();
  menu_->StartFillRun();
  if (trial) menu_->SetIsAdShow(false);
}

void GamePlayCTL::ReplayGame() {
  menu_->ClickButton();
  // The callback may run after this controller is gone, so it goes through a handle and checks it
  // instead of holding a bare pointer.
  const Ref<GamePlayCTL> self(this);
  if (_isTestMap) {
    menu_->SetIsAdShow(true);
    menu_->RewardAds([self] {
      if (GamePlayCTL* run = self.Get()) run->AfterReplay(true);
    });
  } else {
    menu_->InterAds("replay", [self] {
      if (GamePlayCTL* run = self.Get()) run->AfterReplay(false);
    });
  }
  if (BridgeController* bridge = BridgeController::instance.Get()) {
    bridge->LoadNative(1);
    bridge->HideNative();
  }
  menu_->CheckingDayPlaying();
}

void GamePlayCTL::ChangeSlowTime() {
  // A second call while one waits starts another; the handle keeps the latest.
  _CoroSlowTime = StartRoutine(TimeChange());
}

// Nothing here restores the scale; AnimShowMainMenu sets it back to 1 when it builds the next
// scene.
Routine GamePlayCTL::TimeChange() {
  co_await WaitSeconds(kFreezeDelaySeconds);
  Time::SetTimeScale(kFreezeTimeScale);
}

void GamePlayCTL::AnimShowMainMenu() {
  Time::SetTimeScale(1.0f);
  if (CameraFl* camera = _CameraFl.Get()) {
    camera->SetTarGet(nullptr);
    camera->transform().SetPosition({0.0f, 4.47f, CameraFl::kDepth});
    camera->SetOrthoSize(CameraFl::kFollowOrtho);
  }
  // While this is set, AddScore drops all points, so showcase crashes never reach the score or a
  // map's best.
  _IsAnimMainMenuIsPlay = true;
  // The parent stays at the origin while the copies are made and attached. It is moved only
  // afterwards, so the shift to x = -30 carries them along.
  if (Transform* parent = ParentAnim.Get()) parent->SetPosition({0.0f, 0.0f, 0.0f});
  for (const Ref<GameObject>& map : _MapAnim) Show(map, false);
  // An empty map list also gives index 0, so the offset and the launch force of the first map
  // still apply.
  const int idx = _MapAnim.empty() ? 0 : Random::Range(0, static_cast<int>(_MapAnim.size()));
  if (!_MapAnim.empty()) Show(_MapAnim[idx], true);

  if (StickMan* old = _StickManMainMenu.Get()) world().Destroy(&old->gameObject());
  if (Vehicle* old = _CurrentVehicleMainMenu.Get()) world().Destroy(&old->gameObject());
  _CurrentVehicleMainMenu = {};
  GameObject* runParent = _ParentInstantiate.Get();
  _StickManMainMenu = Ref<StickMan>(CreateStickMan(runParent ? &runParent->transform() : nullptr));

  const ShowcaseVehicle& pick = kShowcaseVehicles[Random::Range(0, 4)];
  SetPoseWhenSelectNewVehicle(pick.id, pick.poses, true, true);

  Transform* parent = ParentAnim.Get();
  if (parent) {
    if (StickMan* man = _StickManMainMenu.Get()) man->transform().SetParent(parent);
    if (Vehicle* vehicle = _CurrentVehicleMainMenu.Get()) vehicle->transform().SetParent(parent);
    if (idx == 0) parent->SetPosition({-30.0f, 0.0f, 0.0f});
    if (idx == 1) parent->SetPosition({-30.0f, 11.16f, 0.0f});
  }
  if (StickMan* man = _StickManMainMenu.Get(); man && Func::_instance) {
    const std::vector<std::string> poses = Func::_instance->StringNamePose(pick.poses);
    // numPose can lie beyond the end of this vehicle's pose list; the man then keeps the pose he
    // has.
    if (numPose < static_cast<int>(poses.size())) man->SetPose(poses[numPose]);
  }

  if (GameObject* old = _PropNowAnimMainMenu.Get()) world().Destroy(old);
  _PropNowAnimMainMenu = {};
  if (!_PropAnimTemplates.empty()) {
    const TemplateRef& prop = _PropAnimTemplates[Random::Range(0, static_cast<int>(_PropAnimTemplates.size()))];
    // Attached one level above ParentAnim, so the shift of the riders does not move the prop: it
    // stays at x = 0 as their target.
    Transform* propParent = parent ? parent->parent() : nullptr;
    if (GameObject* copy = world().Instantiate(prop, propParent)) {
      copy->transform().SetPosition({0.0f, idx == 1 ? 0.42f : 0.0f, 0.0f});
      _PropNowAnimMainMenu = Ref<GameObject>(copy);
    }
  }
  StartRoutine(ShowcaseLaunch(idx));
}

// The handles are read after the wait, because another showcase may have replaced both copies in
// the meantime.
Routine GamePlayCTL::ShowcaseLaunch(int mapIndex) {
  co_await WaitSeconds(0.1f);
  if (StickMan* man = _StickManMainMenu.Get()) man->_AddArowForce(0.85f);
  if (Vehicle* vehicle = _CurrentVehicleMainMenu.Get()) vehicle->AddForce(mapIndex == 0 ? 1.5f : 0.5f);
}

}  // namespace bf
