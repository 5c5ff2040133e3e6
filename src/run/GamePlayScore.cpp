// Points of a run, the end-of-run tally and the coin rewards of the end panel.
#include <cmath>

#include "hazards/Map.h"
#include "localization/GameLanguage.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/GamePlayCTL.h"
#include "run/ShowWidget.h"
#include "run/MenuLink.h"
#include "run/TallyText.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

// Adds up points while a run is on, then plays the end panel's rows and pays the coins. CountText
// copies the run's figures into _LastRun and starts Tally, which counts the rows up one after
// another from that copy and calls CreditRun at the coin row. The credited flag in _LastRun keeps
// one result from being paid twice. The bonus buttons pay separately, inside rewarded-advert
// callbacks. Amounts go to SetCoin negated, because it subtracts.
constexpr float kRowSeconds = 0.15f;
constexpr float kTickSeconds = 0.1f;
constexpr float kRewardLabelDelay = 4.5f;

void Write(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

// Enabling a grid lays its children out again.
void Relayout(const Ref<GameObject>& grid) {
  if (GameObject* object = grid.Get()) {
    object->SetActive(false);
    object->SetActive(true);
  }
}

// The enum value is the index into AllScores and RunResult::scores, so a new or reordered kind
// must still fit both arrays.
int Kind(ScoreEnum type) { return static_cast<int>(type); }

}  // namespace

void GamePlayCTL::AddScore(int amount, ScoreEnum type, const Object* source) {
  // Only the run's own stick man and vehicle score; a leftover copy must not.
  const Object* man = _StickManCurrent.Get();
  const Object* vehicle = _CurrentVehicle.Get();
  // A null source skips this check and its points count.
  if (source && source != man && source != vehicle) return;
  AddScore(amount, type);
}

// The best score is raised with the points themselves, not at the end, so a run that is abandoned
// keeps it. With a best of 500, going from 480 to 510 stores 510 at once; merely equalling the
// best stores nothing.
void GamePlayCTL::AddScore(int amount, ScoreEnum type) {
  if (_IsAnimMainMenuIsPlay) return;
  Score += amount;
  WriteScoreLabel();
  Func* profile = Func::_instance.Get();
  if (const Map* map = MapCurrent.Get(); map && profile && Score > profile->GetBestScore(map->ID)) {
    profile->SetBestScore(map->ID, Score);
    Write(_TxtBestScore, std::to_string(Score));
  }
  // Takes the same amount as Score, so that the rows of the end panel add up to the total.
  AllScores[Kind(type)] += amount;
}

void GamePlayCTL::SetScoreEndGame() {
  menu_->PlayTween("AllTweenEndGamePlay");
  menu_->AddRunToMission();
}

// The figures are copied here because the tally runs for seconds, while the stick man and vehicle
// may change or go. On foot, hasVehicle keeps its default and the vehicle row is left out.
void GamePlayCTL::CountText() {
  RunResult result;
  result.score = Score;
  result.scores = AllScores;
  if (const StickMan* man = _StickManCurrent.Get()) {
    result.airTime = man->_AirTime;
    result.flipScore = man->_FlipScore;
    result.boneBreaks = man->_TotalBoneBreak;
  }
  if (const Vehicle* vehicle = _CurrentVehicle.Get()) {
    result.hasVehicle = true;
    result.vehicleBreaks = vehicle->_TotalBreak;
  }
  result.coins = CoinsForScore(result.score);
  // Replaces the whole result, the credited flag included, so a run whose coins are still unpaid
  // must be credited before this.
  _LastRun = result;
  // Two tallies at once would write the same labels in turn.
  StopRoutine(_CoroTally);
  _CoroTally = StartRoutine(Tally());
}

// The flag is set before paying, so a second call does nothing. Coins of 120 become SetCoin(-120),
// which adds 120; zero coins mark the run credited without touching the balance.
void GamePlayCTL::CreditRun() {
  if (_LastRun.credited) return;
  _LastRun.credited = true;
  if (_LastRun.coins != 0) menu_->SetCoin(-_LastRun.coins, 0.0f);
}

void GamePlayCTL::SlideIn(const std::vector<Ref<Tween>>& row) {
  for (const Ref<Tween>& tween : row) {
    if (Tween* t = tween.Get()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
}

// Waits in real seconds throughout, so a changed time scale does not slow the panel. `run` refers
// to the member, not a copy, so _LastRun must not be replaced while this routine goes on.
Routine GamePlayCTL::Tally() {
  const RunResult& run = _LastRun;
  const std::string scoreWord = GameLanguage::getText("Score");
  Write(_TxtTotalScore, scoreWord + ": " + std::to_string(run.score));
  Relayout(_GridEndGameTxt);
  const std::vector<Ref<Tween>>* rows[] = {&_TweenTxtDmgScore,          &_TweenTxtAirTimeScore,
                                           &_TweenFlipScore,            &_TweenTxtBoneBreakingScore,
                                           &_TweenVehicleBreakingScore, &_TweenTxtCoinEard};
  // Rewinds the rows before the first one slides in, so later rows do not already stand in place.
  // The coin row's length sets how many tweens per row are rewound, and shorter rows are skipped
  // past their end.
  for (std::size_t i = 0; i < _TweenTxtCoinEard.size(); ++i) {
    for (const auto* row : rows) {
      if (i < row->size()) {
        if (Tween* t = (*row)[i].Get()) t->ResetToBeginning();
      }
    }
  }
  SlideIn(_TweenTxtDmgScore);
  co_await WaitRealSeconds(kRowSeconds);

  // Damage row.
  {
    TallyCount row(run.scores[Kind(ScoreEnum::Regular)]);
    while (row.Next()) {
      Write(_TxtDmgScore, ShortestNumber(row.shown));
      co_await WaitRealSeconds(kTickSeconds);
    }
    // The count-up writes stepped float values; this last write puts the exact integer total there
    // however the steps fell.
    Write(_TxtDmgScore, std::to_string(row.total));
  }
  SlideIn(_TweenTxtAirTimeScore);
  co_await WaitRealSeconds(kRowSeconds);

  // Air row: under a second of flight shows no time and no count-up.
  {
    TallyCount row(run.scores[Kind(ScoreEnum::Air)]);
    float airTime = run.airTime;
    // With 0.8 s of flight the row shows a time of 0 and goes straight to its points. The stick
    // man's own value is cleared too, while _LastRun.airTime keeps the 0.8.
    if (airTime < 1.0f) {
      airTime = 0.0f;
      row.step = 0.0f;
      if (StickMan* man = _StickManCurrent.Get()) man->_AirTime = 0.0f;
    }
    const std::string seconds = GameLanguage::getText("Seconds");
    while (row.Next()) {
      Write(_TxtAirTimeScore, AirRowText(row.shown, airTime, seconds));
      co_await WaitRealSeconds(kTickSeconds);
    }
    Write(_TxtAirTimeScore, AirRowText(static_cast<float>(row.total), airTime, seconds));
  }
  SlideIn(_TweenFlipScore);
  co_await WaitRealSeconds(kRowSeconds);

  // Flip row.
  {
    TallyCount row(run.scores[Kind(ScoreEnum::Flip)]);
    const std::string flips = GameLanguage::getText("Flips");
    while (row.Next()) {
      Write(_TxtFlipScore, FlipRowText(row.shown, row.total, run.flipScore, flips));
      co_await WaitRealSeconds(kTickSeconds);
    }
    Write(_TxtFlipScore, FlipRowText(static_cast<float>(row.total), row.total, run.flipScore, flips));
  }
  SlideIn(_TweenTxtBoneBreakingScore);
  co_await WaitRealSeconds(kRowSeconds);

  // Bone row.
  {
    TallyCount row(run.scores[Kind(ScoreEnum::BoneBreak)]);
    const std::string times = GameLanguage::getText("Times");
    while (row.Next()) {
      Write(_TxtBoneBreakingScore, CountRowText(row.shown, run.boneBreaks, times));
      co_await WaitRealSeconds(kTickSeconds);
    }
    Write(_TxtBoneBreakingScore, CountRowText(static_cast<float>(row.total), run.boneBreaks, times));
  }
  // Hides the label's parent, and with it the whole row, after a run on foot.
  if (Label* vehicleRow = _TxtVehicleBreakingScore.Get(); vehicleRow && vehicleRow->transform().parent()) {
    vehicleRow->transform().parent()->gameObject().SetActive(run.hasVehicle);
  }
  SlideIn(_TweenVehicleBreakingScore);
  co_await WaitRealSeconds(kRowSeconds);

  // Vehicle row, written only when the run had a vehicle.
  {
    TallyCount row(run.scores[Kind(ScoreEnum::VehicleBreak)]);
    const std::string parts = GameLanguage::getText("Parts");
    while (row.Next()) {
      if (run.hasVehicle) Write(_TxtVehicleBreakingScore, CountRowText(row.shown, run.vehicleBreaks, parts));
      co_await WaitRealSeconds(kTickSeconds);
    }
    if (run.hasVehicle) {
      Write(_TxtVehicleBreakingScore, CountRowText(static_cast<float>(row.total), run.vehicleBreaks, parts));
    }
  }
  // The vehicle row may just have been shown or hidden, so the grid has to close or open the gap
  // before the coin row slides in.
  Relayout(_GridEndGameTxt);
  SlideIn(_TweenTxtCoinEard);
  co_await WaitRealSeconds(kRowSeconds);

  // Coin row.
  {
    TallyCount row(std::abs(run.coins));
    while (row.Next()) {
      Write(_TxtCoinEarns, ShortestNumber(row.shown));
      co_await WaitRealSeconds(kTickSeconds);
    }
    Write(_TxtCoinEarns, std::to_string(row.total));
    // With no coins earned there is no pulse and no flying coins, only the written 0.
    if (run.coins != 0) {
      if (Tween* pulse = _TweenScale.Get()) {
        pulse->ResetToBeginning();
        pulse->PlayForward();
      }
      const Transform* from = _TranSinhTien.Get();
      menu_->SpawnEffectCoin(from ? from->position() : Vec3(0.0f));
    }
    // Paid only once the count-up is done. Stopping this routine earlier leaves the run unpaid
    // until something else calls CreditRun; the flag then keeps the two from both paying.
    CreditRun();
  }
  co_await WaitRealSeconds(1.0f);

  Show(_BtnX2CoinEndGame, false);
  Relayout(_GridButtonBottom);
  // Exactly one way on is offered: replay on a normal map, back to the menu on a test map.
  Show(BtnReplay, !_isTestMap);
  Show(_BtnBackToMenu, _isTestMap);
  if (BridgeController* bridge = BridgeController::instance.Get()) {
    bridge->LogEarnCurrency("virtual_currency", std::abs(run.coins), "level_complete");
  }
}

// The reward comes on top of what CreditRun pays: with 100 coins earned the callback adds 300,
// making 400 in all. Nothing is paid or hidden unless the callback runs.
void GamePlayCTL::X2Coin() {
  const Ref<GamePlayCTL> self(this);
  menu_->RewardAds([self] {
    GamePlayCTL* run = self.Get();
    if (!run) return;
    const int c = 3 * run->_LastRun.coins;
    run->menu_->SetCoin(-c, kRewardLabelDelay);
    Show(run->_BtnX2CoinEndGame, false);
    Relayout(run->_GridButtonBottom);
    run->menu_->showPnlCoin(c);
  });
  menu_->ClickButton();
  menu_->CheckingDayPlaying();
}

// The callback adds 1000 coins. The button is hidden straight away, without waiting for the
// advert's outcome.
void GamePlayCTL::Get100Coin() {
  const Ref<GamePlayCTL> self(this);
  menu_->RewardAds([self] {
    if (GamePlayCTL* run = self.Get()) run->menu_->SetCoin(-1000, 0.0f);
  });
  Show(_BtnGet1000Coin, false);
  menu_->ClickButton();
  menu_->CheckingDayPlaying();
}

void GamePlayCTL::WatchVideo() {
  const Ref<GamePlayCTL> self(this);
  menu_->RewardAds([self] {
    GamePlayCTL* run = self.Get();
    if (!run) return;
    // Drawn once, from 200 to 999, so the balance, the pop-up and the label agree on the amount.
    const int c = Random::Range(200, 1000);
    run->menu_->SetCoin(-c, kRewardLabelDelay);
    run->menu_->showPnlCoin(c);
    if (Label* label = run->_TxtCoin.Get()) {
      label->SetText("+" + std::to_string(c));
      label->gameObject().SetActive(true);
      // The label goes in as a parameter because a coroutine keeps its parameters in its own
      // frame, whereas captures live in the lambda object, which is gone once this statement ends.
      // The handle is checked again after the wait, as the label may have been destroyed.
      run->StartRoutine([](Ref<Label> shown) -> Routine {
        co_await WaitRealSeconds(1.0f);
        if (Label* l = shown.Get()) l->gameObject().SetActive(false);
      }(Ref<Label>(label)));
    }
  });
  menu_->ClickButton();
  menu_->CheckingDayPlaying();
}

}  // namespace bf
