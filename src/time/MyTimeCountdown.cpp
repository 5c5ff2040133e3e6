// MyTime's countdowns: routines of the clock that write the time left into labels.
#include <algorithm>

#include "platform/core/Log.h"
#include "time/MyTime.h"
#include "time/TimeFormats.h"
#include "time/TimeText.h"

namespace bf {

// Runs countdowns as coroutines of the clock that write the time left into labels. The public
// calls pack their arguments into a job and start one of two loops: RunCountDown goes to one fixed
// target and ends, RunToNext picks a new midnight after each one it passes. Both read the clock
// once per target and then subtract ticks from a local time left, so re-anchoring the clock does
// not move a countdown in progress. They share isPauseApp_ and timePauseApp_ with the resume code,
// which writes the length before it clears the flag.
struct MyTime::CountDownJob {
  std::vector<Ref<Label>> labels;
  Ref<Label> clone;
  CountDownText text;
  std::string format;
  std::function<void()> onDone;
  MyIntEvent onIntEvent;
  CountDownFlags flags;
  bool pauseAware = false;
  bool logAlways = false;  // else only while diagnostics are on

  void Show() const {
    for (const Ref<Label>& label : labels) {
      if (label) label->gameObject().SetActive(true);
    }
  }
  // The clone does not count here: once every entry in labels is gone the countdown ends, even if
  // the clone still exists.
  bool AnyLabelLeft() const {
    return std::any_of(labels.begin(), labels.end(), [](const Ref<Label>& label) { return bool(label); });
  }
  void Write(TimeSpan span, std::string_view spanFormat) const {
    const std::string line = text.firstStr + text.strColor +
                             DisplayTime(span, spanFormat, flags.isAutoNextFormat, flags.isMinFormatMS);
    for (const Ref<Label>& label : labels) {
      if (label) label->SetText(line);
    }
    if (clone) clone->SetText(line);
  }
};

// Where a repeating countdown goes next.
struct MyTime::NextRollover {
  bool week = false;

  // 00:00:00 of tomorrow, or of the first Monday after today.
  DateTime Target(const DateTime& now) const {
    // Starting from tomorrow keeps the target later than now, which RunToNext relies on. For a
    // week, Wednesday 10:00 starts at Thursday and steps four days to Monday 00:00:00.
    DateTime next = now.Date().AddDays(1);
    while (week && next.DayOfWeekOf() != DayOfWeek::Monday) next = next.AddDays(1);
    return next;
  }
  // The week's countdown shows days while at least one is left.
  std::string_view Format(TimeSpan left) const {
    return week && left >= TimeSpan::FromDays(1) ? TimeFormats::formatTimeSpan : "";
  }
  const char* LogLine() const { return week ? "New Week!!" : "New Day!!"; }
};

// Pass true only after isPauseApp_ has cleared; until then timePauseApp_ holds the counter at the
// pause, not a length. A 30 s absence that settles in 1.5 s takes off 32.5 s.
TimeSpan MyTime::TickTaken(bool waitedOutPause) const {
  // After a return from the background the time spent there is taken off too.
  return TimeSpan::FromSeconds(waitedOutPause ? 1.0 + timePauseApp_ : 1.0);
}

DateTime MyTime::CountDownNow(bool isByUTC) const {
  return isByUTC ? ToUniversalTime(GetCurrentTime()) : GetCurrentTime();
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Routine MyTime::RunCountDown(DateTime target, CountDownJob job) {
  job.Show();
  TimeSpan left = target - CountDownNow(job.flags.isByUTC);
  // With no label left, or an empty list, the routine ends without calling onDone.
  while (job.AnyLabelLeft()) {
    // Whole seconds, truncated toward zero.
    job.onIntEvent.Invoke(static_cast<int>(left.TotalSeconds()));
    job.Write(left, job.format);
    // Zero is still shown for one tick: a target 2 s away gives listeners 2, 1, 0, -1 and then
    // onDone. After a long pause the last value can be far below zero, so listeners must accept
    // negative numbers.
    if (left < TimeSpan()) {
      if (job.logAlways || Diagnostics()) {
        log::Info("Finish!!");
        log::Info("Xử lý Finish!!");
      }
      if (job.onDone) job.onDone();
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
    const bool paused = job.pauseAware && isPauseApp_;
    // Captures only `this`, which keeps the condition trivially destructible, as the note on
    // co_await in ReadOnlineTime requires.
    if (paused) co_await WaitWhile([this] { return isPauseApp_; });
    left -= TickTaken(paused);
  }
}

Routine MyTime::RunToNext(CountDownJob job, NextRollover next) {
  while (true) {
    job.Show();
    const DateTime now = CountDownNow(job.flags.isByUTC);
    TimeSpan left = next.Target(now) - now;
    // A fresh target always lies ahead, so each round enters this loop and either waits or
    // returns; otherwise the outer loop could spin without yielding.
    while (left >= TimeSpan()) {
      const Label* label = job.labels.front().Get();
      // Checked before every write. A hidden or destroyed label ends the routine for good, without
      // onDone.
      if (label == nullptr || !label->gameObject().activeInHierarchy()) co_return;
      job.Write(left, next.Format(left));
      co_await WaitRealSeconds(1.0f);
      const bool paused = isPauseApp_;
      if (paused) co_await WaitWhile([this] { return isPauseApp_; });
      left -= TickTaken(paused);
    }
    log::Info("{}", next.LogLine());
    // Called once per target passed, so a pause spanning two midnights gives one call. The next
    // round then reads the clock afresh.
    if (job.onDone) job.onDone();
  }
}

RoutineHandle MyTime::CountDownTime(const DateTime& target, Ref<Label> labelTime, const CountDownText& text,
                                    const std::string& format, Ref<Label> labelTimeClone,
                                    std::function<void()> onDone, MyIntEvent onIntEvent, StopEvent onStop) {
  // The initializers follow the field order of CountDownJob; the last two are pauseAware and
  // logAlways. A field inserted among them shifts the values here and in the calls below.
  CountDownJob job{{labelTime}, labelTimeClone, text, format, std::move(onDone), std::move(onIntEvent), {}, false, true};
  RoutineHandle handle = StartRoutine(RunCountDown(target, std::move(job)));
  // The listener may outlive the clock, so it holds a Ref and tests it before stopping the
  // routine.
  onStop.AddListener([self = Ref<MyTime>(this), handle]() mutable {
    if (self) self->StopRoutine(handle);
  });
  return handle;
}

RoutineHandle MyTime::StartPauseAware(const DateTime& target, CountDownJob job,
                                      const std::function<void(RoutineHandle)>& onStop) {
  // A caller that simply stores what it is given has dropped its old handle before the new routine
  // starts.
  if (onStop) onStop(RoutineHandle{});
  const RoutineHandle handle = StartRoutine(RunCountDown(target, std::move(job)));
  if (onStop) onStop(handle);
  return handle;
}

RoutineHandle MyTime::CountDownTime(const DateTime& target, std::vector<Ref<Label>> labelTime,
                                    const CountDownText& text, const std::string& format,
                                    std::function<void()> onDone, MyIntEvent onIntEvent,
                                    const std::function<void(RoutineHandle)>& onStop, CountDownFlags flags) {
  return StartPauseAware(target,
                         {std::move(labelTime), {}, text, format, std::move(onDone), std::move(onIntEvent), flags, true, false},
                         onStop);
}

RoutineHandle MyTime::CountDownTime(const DateTime& target, Ref<Label> labelTime, const CountDownText& text,
                                    const std::string& format, Ref<Label> labelTimeClone,
                                    std::function<void()> onDone, MyIntEvent onIntEvent,
                                    const std::function<void(RoutineHandle)>& onStop, CountDownFlags flags) {
  return StartPauseAware(
      target, {{labelTime}, labelTimeClone, text, format, std::move(onDone), std::move(onIntEvent), flags, true, false},
      onStop);
}

RoutineHandle MyTime::CountDownTimeToNextDay(Ref<Label> labelTime, const CountDownText& text,
                                             Ref<Label> labelTimeClone, std::function<void()> onNextDay,
                                             bool isAutoNextFormat, bool isByUTC) {
  CountDownJob job{{labelTime}, labelTimeClone, text, {}, std::move(onNextDay), {}, {isAutoNextFormat, false, isByUTC},
                   true, true};
  return StartRoutine(RunToNext(std::move(job), NextRollover{false}));
}

RoutineHandle MyTime::CountDownTimeToNextWeek(Ref<Label> labelTime, const CountDownText& text,
                                              Ref<Label> labelTimeClone, std::function<void()> onNextWeek,
                                              bool isByUTC) {
  CountDownJob job{{labelTime}, labelTimeClone, text, {}, std::move(onNextWeek), {}, {false, false, isByUTC}, true, true};
  return StartRoutine(RunToNext(std::move(job), NextRollover{true}));
}

}  // namespace bf
