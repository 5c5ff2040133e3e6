#pragma once
// The end panel's tally: when the countdown ends, each kind of points counts
// up row by row, the score turns into coins and the coins are credited, once
// per finished run.
#include <vector>

#include "run/RunPart.h"
#include "run/RunResult.h"

namespace bf {

class Label;
class Tween;

class RunTally : public RunPart {
 public:
  // The rows of the end panel and what they slide in with.
  struct Settings {
    Ref<Label> _TxtDmgScore;
    Ref<Label> _TxtAirTimeScore;
    Ref<Label> _TxtFlipScore;
    Ref<Label> _TxtBoneBreakingScore;
    Ref<Label> _TxtVehicleBreakingScore;
    Ref<Label> _TxtCoinEarns;
    Ref<Label> _TxtTotalScore;
    // Index-aligned, at least as long as the coin row's list.
    std::vector<Ref<Tween>> _TweenTxtDmgScore;
    std::vector<Ref<Tween>> _TweenTxtAirTimeScore;
    std::vector<Ref<Tween>> _TweenFlipScore;
    std::vector<Ref<Tween>> _TweenTxtBoneBreakingScore;
    std::vector<Ref<Tween>> _TweenVehicleBreakingScore;
    std::vector<Ref<Tween>> _TweenTxtCoinEard;
    Ref<GameObject> _GridEndGameTxt;
    Ref<Tween> _TweenScale;       // the coin row's pulse
    Ref<Transform> _TranSinhTien;  // where the coin effect starts
  };
  Settings settings;

  // Plays the end panel's tweens and hands the run's results to the missions.
  void SetScoreEndGame();
  // Takes the run's result and starts counting it up.
  void CountText();
  // A reset while the tally still counts credits the finished run at once.
  void CreditIfCounting();
  // Leaving for the menu: a tally under way pays now and counts no further.
  void CreditAndStop();

  bool IsCounting() const { return IsRoutineRunning(_CoroTally); }
  const RunResult& LastRun() const { return _LastRun; }

 private:
  // The run as it stands when the end countdown finishes.
  RunResult FinishedRun() const;
  void CreditRun();
  Routine Tally();

  RoutineHandle _CoroTally;
  RunResult _LastRun;  // the run the end panel is about
};

}  // namespace bf
