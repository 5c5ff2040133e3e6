#pragma once
// The seasonal (Christmas) event: while it runs (NoelWindow.h, on the
// device's own clock, or always with the profile's _IsNoel) the main menu
// shows its button and festive effect, the run plays the seasonal music and
// the shops list the seasonal items, whose buy buttons open this panel. The
// panel counts down to Christmas, then to the end of the event. Offered as
// its world's SeasonalEvent.
#include <functional>
#include <string>

#include "game/SeasonalEvent.h"
#include "live/NoelFormats.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/ui/SceneEvent.h"
#include "time/MyIntEvent.h"
#include "time/StopEvent.h"
#include "time/TimeFormats.h"

namespace bf {

class Label;

class NoelManager : public Component, public SeasonalEvent {
 public:
  struct Settings {
    std::string noelDay = NoelFormats::noelDay;  // in `format`; only its day, month and time count
    std::string format = NoelFormats::format;
    std::string formatTimeSpan = NoelFormats::formatTimeSpan;
    std::string formatTimeSpanMS = TimeFormats::formatTimeSpanMS;
    std::string formatTimeSpanHMS = TimeFormats::formatTimeSpanHMS;
    Ref<GameObject> effectNoel;
    SceneEvent autoTweenEnable;  // the panel's closing animation
    Ref<Label> labelCountDown;
    Ref<GameObject> objButtonShowNoel;
    Ref<GameObject> panelNoel;
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool CanRewardNoel() const override;
  void ShowNoelPanel() override;
  void CloseNoelPanel();
  // Hides the menu button and the effect.
  void OnHidePack();

  // Counts down on the device clock, read once at the start: every second of
  // real time the label shows firstStr + strColor + the time left (a clone
  // label copies it) and onIntEvent gets the whole seconds left; past the
  // target it logs "Finish!!" and calls onDone. Raising onStop stops it.
  RoutineHandle CountDownTime(const DateTime& target, Ref<Label> labelTime, const std::string& firstStr,
                              const std::string& strColor, const std::string& format, Ref<Label> labelTimeClone,
                              std::function<void()> onDone, MyIntEvent onIntEvent, StopEvent onStop);
  // Below one second the span shows as zero; an empty format is formatTimeSpan.
  std::string DisplayTime(TimeSpan span, const std::string& format) const;

  // D of NoelWindow.h for the device's time now.
  int DaysToNoel() const;

 private:
  struct CountDownJob {
    Ref<Label> label;
    Ref<Label> clone;
    std::string text;  // firstStr + strColor
    std::string format;
    std::function<void()> onDone;
    MyIntEvent onIntEvent;
  };
  Routine RunCountDown(TimeSpan span, CountDownJob job);
  // Christmas of the season the device's time is in.
  DateTime NoelOfSeason(const DateTime& now) const;
  DateTime DeviceNow() const;

  DateTime configuredNoel_;  // noelDay as read at creation
};

}  // namespace bf
