#pragma once
// The end of a run: once the body rests, 3-2-1 on the countdown label, then
// the end panel and its tally; movement before the end cancels it. Counts
// the finished runs toward the rating prompt and the map suggestion.
#include "run/RunPart.h"

namespace bf {

class Tween;

class EndCountdown : public RunPart {
 public:
  // Starts the countdown, once per launched run.
  void _End();
  // Cancels it, unless the end panel is already up.
  void StopEnd();
  // Stops the countdown, even one that has put the end panel up.
  void Cancel();
  // The rating panel's postpone button.
  void LaterRate();
  bool CountReturnToMenu();
  void ResetSuggestionCounts();
  int countSuggestEndGame() const { return countSuggestEndGame_; }
  int countSuggestBackMenu() const { return countSuggestBackMenu_; }
  // A new run may end again.
  void Rearm() { _IsComplete = false; }

  bool IsComplete() const { return _IsComplete; }
  bool IsCounting() const { return IsRoutineRunning(_CoroCountDown); }

 private:
  Routine _CountDown();
  void ShowNumber(int number);

  RoutineHandle _CoroCountDown;
  bool _IsComplete = false;  // the end panel is up
  int _CountRate = 0;        // finished runs toward the rating prompt
  int countSuggestEndGame_ = 0;   // finished runs since the last map suggestion
  int countSuggestBackMenu_ = 0;  // returns to the map screen since then
  Ref<Tween> _tweenScaleCountDown;  // found on the label on first use
  Ref<Tween> _tweenPositionCountDown;
};

}  // namespace bf
