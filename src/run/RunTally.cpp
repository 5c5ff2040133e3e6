/*
 * Takes a snapshot of the finished run, counts it up on the end panel row by row in a coroutine,
 * then pays its coins and shows the closing buttons. CountText fills _LastRun and starts Tally,
 * which reads that snapshot rather than the live run. Payment may come from the tally itself or
 * from a reset or exit that cuts in, and the credited flag in _LastRun makes sure just one of them
 * pays.
 */
#include "run/RunTally.h"

#include <cmath>
#include <functional>
#include <string>

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "ragdoll/StickMan.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/RunScore.h"
#include "run/RunWidgets.h"
#include "run/TallyText.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

using T = RunTally;
using S = RunTally::Settings;
const bool kRegistered = ComponentRegistrar<T>("RunTally")
                             .Field("_TxtDmgScore", &T::settings, &S::_TxtDmgScore)
                             .Field("_TxtAirTimeScore", &T::settings, &S::_TxtAirTimeScore)
                             .Field("_TxtFlipScore", &T::settings, &S::_TxtFlipScore)
                             .Field("_TxtBoneBreakingScore", &T::settings, &S::_TxtBoneBreakingScore)
                             .Field("_TxtVehicleBreakingScore", &T::settings, &S::_TxtVehicleBreakingScore)
                             .Field("_TxtCoinEarns", &T::settings, &S::_TxtCoinEarns)
                             .Field("_TxtTotalScore", &T::settings, &S::_TxtTotalScore)
                             .Field("_TweenTxtDmgScore", &T::settings, &S::_TweenTxtDmgScore)
                             .Field("_TweenTxtAirTimeScore", &T::settings, &S::_TweenTxtAirTimeScore)
                             .Field("_TweenFlipScore", &T::settings, &S::_TweenFlipScore)
                             .Field("_TweenTxtBoneBreakingScore", &T::settings, &S::_TweenTxtBoneBreakingScore)
                             .Field("_TweenVehicleBreakingScore", &T::settings, &S::_TweenVehicleBreakingScore)
                             .Field("_TweenTxtCoinEard", &T::settings, &S::_TweenTxtCoinEard)
                             .Field("_GridEndGameTxt", &T::settings, &S::_GridEndGameTxt)
                             .Field("_TweenScale", &T::settings, &S::_TweenScale)
                             .Field("_TranSinhTien", &T::settings, &S::_TranSinhTien)
                             .Register();

// Six rows take 0.9 seconds of slide-in time, plus a tenth of a second for each counting step.
constexpr float kRowSeconds = 0.15f;
constexpr float kTickSeconds = 0.1f;
constexpr float kButtonsAfterSeconds = 1.0f;
constexpr float kShortestCountedFlight = 1.0f;  // seconds

// One row of the end panel: where it writes, what slides it in, the points
// it counts up and how it words them around the points as written.
struct TallyRow {
  // The label and tween pointers lead into the component's settings, so a row must not outlive the
  // component.
  const Ref<Label>* label;
  const std::vector<Ref<Tween>>* slideIn;
  TallyCount count;
  std::function<std::string(const std::string& points)> text;
  // The vehicle row: its line shows, and is written, only for a run with a vehicle.
  bool hideable = false;
  bool written = true;

  // The running value can pass the total: 103 points climb by 20 and show 100, then 120, before
  // FinalText writes 103.
  std::string RunningText() const { return text(ShortestNumber(count.shown)); }
  std::string FinalText() const { return text(std::to_string(count.total)); }
};

// The six rows, top to bottom.
std::array<TallyRow, 6> TallyRows(const S& s, const RunResult& run) {
  const std::string seconds = GameLanguage::getText("Seconds");
  const std::string flips = GameLanguage::getText("Flips");
  const std::string times = GameLanguage::getText("Times");
  const std::string parts = GameLanguage::getText("Parts");
  const int flip = run.Points(ScoreEnum::Flip);
  const auto points = [](const std::string& written) { return written; };
  // Capturing by value copies the run and the words into each lambda. The rows live on in the
  // coroutine across its waits, long after this function's locals are gone.
  const auto airText = [=](const std::string& p) { return AirRowText(p, run.airTime, seconds); };
  const auto flipText = [=](const std::string& p) { return FlipRowText(p, flip, run.flipScore, flips); };
  const auto boneText = [=](const std::string& p) { return CountRowText(p, run.boneBreaks, times); };
  const auto vehicleText = [=](const std::string& p) { return CountRowText(p, run.vehicleBreaks, parts); };
  TallyCount airCount(run.Points(ScoreEnum::Air));
  // A flight under a second shows no time and no count-up.
  if (run.airTime < kShortestCountedFlight) airCount.step = 0.0f;
  return {{
      {&s._TxtDmgScore, &s._TweenTxtDmgScore, TallyCount(run.Points(ScoreEnum::Regular)), points},
      {&s._TxtAirTimeScore, &s._TweenTxtAirTimeScore, airCount, airText},
      {&s._TxtFlipScore, &s._TweenFlipScore, TallyCount(flip), flipText},
      {&s._TxtBoneBreakingScore, &s._TweenTxtBoneBreakingScore, TallyCount(run.Points(ScoreEnum::BoneBreak)),
       boneText},
      {&s._TxtVehicleBreakingScore, &s._TweenVehicleBreakingScore, TallyCount(run.Points(ScoreEnum::VehicleBreak)),
       vehicleText, true, run.hasVehicle},
      {&s._TxtCoinEarns, &s._TweenTxtCoinEard, TallyCount(std::abs(run.coins)), points},
  }};
}

// Rewinding first lets the same tweens play again for the next run.
void SlideIn(const std::vector<Ref<Tween>>& row) {
  for (const Ref<Tween>& tween : row) {
    if (Tween* t = tween.Get()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
}

// Switches the label's parent, so whatever else sits on that line goes with it. A label without a
// parent is left as it is.
void ShowLineOf(const Ref<Label>& label, bool shown) {
  if (Label* l = label.Get(); l && l->transform().parent()) l->transform().parent()->gameObject().SetActive(shown);
}

}  // namespace

void RunTally::SetScoreEndGame() {
  run().menu().PlayTween("AllTweenEndGamePlay");
  // The missions get a result of their own, built here and separate from _LastRun.
  run().menu().AddRunToMission(FinishedRun());
}

// Without a stick man or a vehicle, their fields keep the zero defaults. Credited starts out
// false, so storing this result makes a new payment possible.
RunResult RunTally::FinishedRun() const {
  RunResult result;
  result.score = run().scoring().Score();
  result.scores = run().scoring().AllScores();
  if (const StickMan* man = run().CurrentStickMan()) {
    result.airTime = man->_AirTime;
    result.flipScore = man->settings._FlipScore;
    result.boneBreaks = man->_TotalBoneBreak;
  }
  if (const Vehicle* vehicle = run().CurrentVehicle()) {
    result.hasVehicle = true;
    result.vehicleBreaks = vehicle->_TotalBreak;
  }
  result.topSpeed = run().VehicleMission();
  result.coins = CoinsForScore(result.score);
  return result;
}

void RunTally::CountText() {
  // A flight under a second counts as none on the panel, and in the stick man's tally.
  if (StickMan* man = run().CurrentStickMan(); man && man->_AirTime < kShortestCountedFlight) man->_AirTime = 0.0f;
  _LastRun = FinishedRun();
  // A tally still running is stopped, so two never write to the same labels.
  StopRoutine(_CoroTally);
  _CoroTally = StartRoutine(Tally());
}

// Leaves the routine running: the rows count on to the end, and the tally's own CreditRun then
// finds the run already paid.
void RunTally::CreditIfCounting() {
  if (IsCounting()) CreditRun();
}

void RunTally::CreditAndStop() {
  // Credit comes before the stop, since IsCounting turns false once the routine has ended and the
  // coins would be lost.
  CreditIfCounting();
  StopRoutine(_CoroTally);
}

void RunTally::CreditRun() {
  if (_LastRun.credited) return;
  // Set before the coins are handed over, so a second call returns at the check above.
  _LastRun.credited = true;
  // The amount is passed to SetCoin with its sign turned: 7 coins earned go in as -7.
  if (_LastRun.coins != 0) run().menu().SetCoin(-_LastRun.coins, 0.0f);
}

Routine RunTally::Tally() {
  const RunResult& result = _LastRun;
  WriteLabel(settings._TxtTotalScore, GameLanguage::getText("Score") + ": " + std::to_string(result.score));
  Relayout(settings._GridEndGameTxt);
  std::array<TallyRow, 6> rows = TallyRows(settings, result);
  // Every row waits at its start position until it slides in.
  for (std::size_t i = 0; i < rows.back().slideIn->size(); ++i) {
    for (const TallyRow& row : rows) {
      if (i < row.slideIn->size()) {
        if (Tween* t = (*row.slideIn)[i].Get()) t->ResetToBeginning();
      }
    }
  }
  for (TallyRow& row : rows) {
    if (row.hideable) ShowLineOf(*row.label, row.written);
    SlideIn(*row.slideIn);
    co_await WaitRealSeconds(kRowSeconds);
    // A total of 1000 climbs by 200 in five steps, half a second. A total below 5 has step 0 and
    // goes straight to its final text.
    while (row.count.Next()) {
      if (row.written) WriteLabel(*row.label, row.RunningText());
      co_await WaitRealSeconds(kTickSeconds);
    }
    if (row.written) WriteLabel(*row.label, row.FinalText());
    // A row that may have hidden lays the others out again.
    if (row.hideable) Relayout(settings._GridEndGameTxt);
  }

  // A run worth no coins gets neither the pulse nor the coin effect.
  if (result.coins != 0) {
    if (Tween* pulse = settings._TweenScale.Get()) {
      pulse->ResetToBeginning();
      pulse->PlayForward();
    }
    const Transform* from = settings._TranSinhTien.Get();
    run().menu().SpawnEffectCoin(from ? from->position() : Vec3(0.0f));
  }
  // Paid before the last wait, so the coins don't depend on the buttons appearing.
  CreditRun();
  co_await WaitRealSeconds(kButtonsAfterSeconds);

  const RunWidgets& widgets = run().widgets;
  Show(widgets._BtnX2CoinEndGame, false);
  Relayout(widgets._GridButtonBottom);
  // A test map offers the way back to the menu in place of the replay buttons.
  Show(widgets.BtnReplay, !run().IsTestMap());
  Show(widgets.BtnWatchReplay, !run().IsTestMap() && run().CanWatchReplay());
  Show(widgets._BtnBackToMenu, run().IsTestMap());
  if (BridgeController* bridge = run().bridge()) {
    // Reached only when the tally runs to its end; one stopped early pays its coins without this
    // log entry.
    bridge->LogEarnCurrency("virtual_currency", std::abs(result.coins), "level_complete");
  }
}

}  // namespace bf
