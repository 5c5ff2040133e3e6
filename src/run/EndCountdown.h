#pragma once
// The end of a run: once the body rests, 3-2-1 on the countdown label, then
// the end panel and its tally; movement before the end cancels it. A run
// whose body has not rested within a time limit of the launch counts down
// anyway, past cancelling. Counts the finished runs toward the rating prompt
// and the map suggestion.
#include "run/RunPart.h"

namespace bf {

class Tween;

class EndCountdown : public RunPart {
 public:
  // Starts the countdown, once per launched run.
  void _End();
  // Cancels it, unless the end panel is already up or the time limit has passed.
  void StopEnd();
  // Stops the countdown, even one that has put the end panel up, and the time limit.
  void Cancel();
  // At the launch: the time limit starts.
  void StartTimeLimit();
  // The rating panel's postpone button.
  void LaterRate();
  bool CountReturnToMenu();
  void ResetSuggestionCounts();
  int countSuggestEndGame() const { return countSuggestEndGame_; }
  int countSuggestBackMenu() const { return countSuggestBackMenu_; }
  // A new run may end again, in its own time.
  void Rearm();

  bool IsComplete() const { return _IsComplete; }
  bool IsCounting() const { return IsRoutineRunning(_CoroCountDown); }

 private:
  Routine _CountDown();
  Routine TimeLimit();
  void ShowNumber(int number);

  RoutineHandle _CoroCountDown;
  RoutineHandle timeLimit_;
  bool pastTimeLimit_ = false;  // the countdown can no longer be cancelled
  bool _IsComplete = false;  // the end panel is up
  int _CountRate = 0;        // finished runs toward the rating prompt
  int countSuggestEndGame_ = 0;   // finished runs since the last map suggestion
  int countSuggestBackMenu_ = 0;  // returns to the map screen since then
  Ref<Tween> _tweenScaleCountDown;  // found on the label on first use
  Ref<Tween> _tweenPositionCountDown;
};

}  // namespace bf
