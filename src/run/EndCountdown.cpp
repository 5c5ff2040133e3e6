/*
 * Ends a run with two routines: the countdown that _End starts and the time limit that starts at
 * the launch. StopEnd may stop the countdown until either _IsComplete or pastTimeLimit_ is set;
 * the time limit sets the second and then calls _End itself. A countdown that runs through tallies
 * the run, shows the end panel, keeps the replay and sets _IsComplete, which blocks further
 * countdowns until Rearm.
 */
#include "run/EndCountdown.h"

#include <string>

#include "hazards/Map.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/RunTally.h"
#include "run/RunWidgets.h"
#include "services/AdCheo.h"
#include "services/BridgeController.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<EndCountdown>("EndCountdown").Register();

constexpr float kCountStepSeconds = 0.75f;
// Game seconds after the launch by which the body must have rested: one
// held moving (pinned in a saw, lifted by a piston, flung off for good)
// would otherwise score without end.
constexpr float kRunTimeLimitSeconds = 20.0f;
constexpr float kNativeAdvertDelaySeconds = 0.2f;  // real time
constexpr int kRatePromptAfterRuns = 6;
constexpr int kSuggestMapAfterRuns = 4;
constexpr int kSuggestMapAfterReturns = 4;

// Rewinds before playing, so that each number shows its animation from the start. A label without
// the tween is simply skipped.
void Restart(const Ref<Tween>& tween) {
  if (Tween* t = tween.Get()) {
    t->ResetToBeginning();
    t->SetEnabled(true);
    t->PlayForward();
  }
}

}  // namespace

void EndCountdown::_End() {
  // One countdown per launched run: a second one would credit the run twice.
  if (_IsComplete || !run().IsStartGame() || IsRoutineRunning(_CoroCountDown)) return;
  _CoroCountDown = StartRoutine(_CountDown());
}

void EndCountdown::StopEnd() {
  if (_IsComplete || pastTimeLimit_) return;
  StopRoutine(_CoroCountDown);
  if (Label* label = run().widgets._TxtCountDown.Get()) label->gameObject().SetActive(false);
}

void EndCountdown::Cancel() {
  StopRoutine(_CoroCountDown);
  // An abandoned run has no time limit left to run out.
  StopRoutine(timeLimit_);
  pastTimeLimit_ = false;
  if (Label* label = run().widgets._TxtCountDown.Get()) label->gameObject().SetActive(false);
}

// Returns 1 to 4 answer false and the fifth answers true. The reset clears both counters, so a
// suggestion by either route also restarts the count of the other.
bool EndCountdown::CountReturnToMenu() {
  countSuggestBackMenu_ += 1;
  if (countSuggestBackMenu_ <= kSuggestMapAfterReturns) return false;
  ResetSuggestionCounts();
  return true;
}

void EndCountdown::ResetSuggestionCounts() {
  countSuggestEndGame_ = 0;
  countSuggestBackMenu_ = 0;
}

void EndCountdown::StartTimeLimit() {
  StopRoutine(timeLimit_);
  pastTimeLimit_ = false;
  timeLimit_ = StartRoutine(TimeLimit());
}

Routine EndCountdown::TimeLimit() {
  co_await WaitSeconds(kRunTimeLimitSeconds);
  if (_IsComplete) co_return;
  log::Info("run: the body has not rested {} s after the launch; the run ends", kRunTimeLimitSeconds);
  // Set before _End, so movement can no longer stop the countdown begun there. If one is already
  // running, _End leaves it alone and this flag alone makes it final.
  pastTimeLimit_ = true;
  _End();
}

void EndCountdown::Rearm() {
  _IsComplete = false;
  StopRoutine(timeLimit_);
  pastTimeLimit_ = false;
}

void EndCountdown::LaterRate() {
  run().menu().ActivePnlRate(false);
  _CountRate = 0;
}

void EndCountdown::ShowNumber(int number) {
  if (Label* label = run().widgets._TxtCountDown.Get()) {
    label->gameObject().SetActive(true);
    label->SetText(std::to_string(number));
    if (!_tweenScaleCountDown) _tweenScaleCountDown = Ref<Tween>(label->GetComponent<TweenScale>());
    if (!_tweenPositionCountDown) _tweenPositionCountDown = Ref<Tween>(label->GetComponent<TweenPosition>());
  }
  Restart(_tweenScaleCountDown);
  Restart(_tweenPositionCountDown);
}

Routine EndCountdown::_CountDown() {
  // One step passes before the first number, so the panel follows after four steps of 0.75 s, 3 s
  // of game time.
  co_await WaitSeconds(kCountStepSeconds);
  for (int i = 3; i >= 1; --i) {
    ShowNumber(i);
    co_await WaitSeconds(kCountStepSeconds);
  }
  const RunWidgets& widgets = run().widgets;
  MenuLink& menu = run().menu();
  Show(widgets._BtnX2CoinEndGame, false);
  Show(widgets.BtnReplay, false);
  Show(widgets.BtnWatchReplay, false);
  Show(widgets._BtnBackToMenu, false);
  _CountRate += 1;
  const Func* profile = run().profile();
  // First true at the seventh finished run, and again at each later one until LaterRate zeroes the
  // count or the profile is rated.
  if (_CountRate > kRatePromptAfterRuns && !(profile && profile->IsRate())) menu.ActivePnlRate(true);
  run().tally().SetScoreEndGame();
  if (Label* label = widgets._TxtCountDown.Get()) label->gameObject().SetActive(false);
  Show(widgets._PnlEndGame, true);
  run().tally().CountText();
  countSuggestEndGame_ += 1;
  if (countSuggestEndGame_ > kSuggestMapAfterRuns) {
    ResetSuggestionCounts();
    menu.SetSuggestMap();
  }
  Show(run().settings._ParentInstantiate, false);
  _IsComplete = true;
  // With "complete" the replay takes its score and coins from the tally, so this has to follow the
  // tally calls above.
  run().KeepReplay("complete");
  Show(widgets._ButtonStart, false);
  if (AdCheo* cross = world().GetService<AdCheo>()) cross->ShowVideoEndGame();
  co_await WaitRealSeconds(kNativeAdvertDelaySeconds);
  if (BridgeController* bridge = run().bridge()) {
    bridge->ShowNative();
    if (const Map* map = run().MapCurrent()) bridge->LogLevelCompleteWithParameter(map->ID);
  }
}

}  // namespace bf
