#pragma once
// The game's one clock, so that daily and weekly features run on a time the
// player cannot move by changing the device clock. One per world: it offers
// itself as a world service while it lives; a second copy destroys itself.
//
// The clock runs on the device's real-time counter from an anchor: the
// device's local time at creation, replaced by the time read from the "date"
// header of well-known web sites when online time is allowed. Online time is
// held in the time zone of the first launch. Once per launch it decides
// whether this is the first launch of a new day and of a new week, and counts
// the days since the first launch (retention). Countdowns into labels and the
// text of time spans are in MyTimeCountdown.cpp and TimeText.h.
//
// Without a network: the first round over the addresses fails at once, the
// rollover runs on the device time, and one background loop keeps trying with
// a growing wait; when the time arrives the clock is re-anchored and
// isCheckedTimeOnline is set (the deals wait for it).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Label.h"
#include "time/ClockSettings.h"
#include "time/MyIntEvent.h"
#include "time/StopEvent.h"

namespace bf {

class ClockBridge;
class DeviceClock;
class SettingsStore;

// Text a countdown writes in front of the time left: firstStr, then strColor.
struct CountDownText {
  std::string firstStr;
  std::string strColor;
};

// How a pause-aware countdown writes and measures (see DisplayTime).
struct CountDownFlags {
  bool isAutoNextFormat = false;
  bool isMinFormatMS = false;
  bool isByUTC = false;  // measure against the clock in UTC
};

class MyTime : public Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The clock, in whole seconds; with isResetTime the same day at 00:00:00.
  DateTime GetCurrentTime(bool isResetTime = false) const;
  std::string GetCurrentTimeStr(bool isResetTime = false) const;
  // Writes a date; an empty format means TimeFormats::format.
  static std::string GetStrTime(const DateTime& time, std::string_view format = {});
  // Reads a date written exactly in `format` (empty: TimeFormats::format); text
  // that does not read gives the clock, with a warning.
  DateTime GetTime(const std::string& text, std::string_view format = {}) const;
  // The clock converted to UTC with the device's current offset.
  DateTime ToUniversalTime(const DateTime& local) const;

  // The clock's date is later than old's (a clock earlier than old never counts).
  bool CheckNewDay(const DateTime& old) const;
  // The first Monday after old's day, at old's time of day, is not later than the clock.
  bool CheckNewWeek(const DateTime& old) const;
  // The clock is at least totalSecToFinish seconds past `time`.
  bool CheckFinishTime(const DateTime& time, int totalSecToFinish) const;
  static bool CheckFinishTime(const DateTime& time1, const DateTime& time2, int totalSecToFinish);
  // Minutes from the device's current UTC offset to the one of the first
  // launch ("timeZone", stored now when missing or unreadable).
  int BuTruChechLechMuiGio();
  // Reads the online time, trying the addresses in turn and waiting waitAgain
  // seconds (game time) between tries, longer after every round, until one
  // answers; then calls onDone with it in the first launch's zone.
  RoutineHandle GetTimeOnline(float waitAgain, std::function<void(DateTime)> onDone);
  // The address `index` (modulo their number) without its "https://".
  std::string GetHostNameOrAddress(int index) const;
  // The clock minus "TimeClaimRewardsAFK"; TimeSpan::MinValue (logged) when that cannot be read.
  TimeSpan TimeClaimRewardsAfkToNow() const;

  // "3 min 12 sec ago": the clock (in UTC with isUTC) minus `time`.
  std::string AsTimeAgo(const DateTime& time, bool isUTC) const;

  // Countdowns: write the time left into labels once per second of real time,
  // until the target; they end early when their labels are destroyed.
  //
  // Plain: reads the clock only at the start, so time in the background is not
  // taken off. Raising onStop stops it. Logs "Finish!!" when done.
  RoutineHandle CountDownTime(const DateTime& target, Ref<Label> labelTime, const CountDownText& text,
                              const std::string& format, Ref<Label> labelTimeClone, std::function<void()> onDone,
                              MyIntEvent onIntEvent, StopEvent onStop);
  // Pause-aware: takes the time spent in the background off. onStop is called
  // with no routine before the start and with the routine right after, so the
  // caller can stop it later. Logs "Finish!!" only with diagnostics on.
  RoutineHandle CountDownTime(const DateTime& target, std::vector<Ref<Label>> labelTime, const CountDownText& text,
                              const std::string& format, std::function<void()> onDone, MyIntEvent onIntEvent,
                              const std::function<void(RoutineHandle)>& onStop, CountDownFlags flags);
  RoutineHandle CountDownTime(const DateTime& target, Ref<Label> labelTime, const CountDownText& text,
                              const std::string& format, Ref<Label> labelTimeClone, std::function<void()> onDone,
                              MyIntEvent onIntEvent, const std::function<void(RoutineHandle)>& onStop,
                              CountDownFlags flags);
  // Pause-aware, to the next midnight, again and again while the label is active in the scene.
  RoutineHandle CountDownTimeToNextDay(Ref<Label> labelTime, const CountDownText& text, Ref<Label> labelTimeClone,
                                       std::function<void()> onNextDay, bool isAutoNextFormat, bool isByUTC);
  // The same to 00:00:00 of the next Monday (a full week away on a Monday).
  RoutineHandle CountDownTimeToNextWeek(Ref<Label> labelTime, const CountDownText& text, Ref<Label> labelTimeClone,
                                        std::function<void()> onNextWeek, bool isByUTC);

  // The start-up has finished (online time read or given up for now, rollover done).
  bool isDoneStart() const { return isDoneStart_; }
  bool isFirstLoginNewDay() const { return isFirstLoginNewDay_; }
  bool isFirstLoginNewWeek() const { return isFirstLoginNewWeek_; }
  // The clock has been anchored on online time at least once.
  bool isCheckedTimeOnline() const { return isCheckedTimeOnline_; }
  // Set from the return from the background until the clock has settled.
  bool isPauseApp() const { return isPauseApp_; }
  // After a return from the background: the seconds from the pause until the clock settled.
  double timePauseApp() const { return timePauseApp_; }

  // A device clock set by hand for play-testing (--clock) is the time asked
  // for: it counts as read online, so what waits for online time (the deals) runs.
  void TrustSetClock() { isCheckedTimeOnline_ = true; }

  // Read the time from the web (scene data); when clear the device clock is the clock.
  bool isAllowGetTimeOnline = false;

 private:
  struct CountDownJob;
  struct NextRollover;

  Routine StartUp();
  // Tries the addresses in turn (maxRequests 0: until one answers), waiting
  // waitAgain seconds of game time before each try but the first (and before
  // that too with waitFirst); the wait doubles after every full round.
  Routine ReadOnlineTime(int maxRequests, float waitAgain, bool waitFirst,
                         std::function<void(DateTime, int)> onDone);
  Routine SettleAfterResume();
  Routine RunCountDown(DateTime target, CountDownJob job);
  Routine RunToNext(CountDownJob job, NextRollover next);
  RoutineHandle StartPauseAware(const DateTime& target, CountDownJob job,
                                const std::function<void(RoutineHandle)>& onStop);
  // The clock a countdown measures against.
  DateTime CountDownNow(bool isByUTC) const;
  // What one tick of a countdown takes off the time left.
  TimeSpan TickTaken(bool waitedOutPause) const;
  // Stops the running reader of online time, if any, and starts a new one that anchors the clock.
  void StartReadingOnlineTime(int maxRequests, float waitAgain, bool waitFirst);
  // One request to each address.
  int RoundLength() const;
  void TakeOnlineTime(const DateTime& time, int index);
  void Anchor(const DateTime& time);
  void Rollover();
  void CountRetention();
  // The stored date under `key`; none (with the warning of GetTime) when missing or unreadable.
  std::optional<DateTime> StoredDate(const char* key) const;
  bool Diagnostics() const;
  double Counter() const;
  DeviceClock& Clock() const;
  SettingsStore& Store() const;
  ClockBridge* Bridge() const;
  std::string DeviceOffsetText() const;

  ClockSettings settings_;
  bool isDoneStart_ = false;
  bool isFirstLoginNewDay_ = false;
  bool isFirstLoginNewWeek_ = false;
  bool isCheckedTimeOnline_ = false;
  DateTime timeOnline_;        // the clock at the anchor
  double deltaTime_ = 0.0;     // the real-time counter at the anchor
  double onlineAnchoredAt_ = -1.0;  // the counter when online time last arrived; -1 before
  bool isPauseApp_ = false;
  double timePauseApp_ = 0.0;
  bool inBackground_ = false;  // a pause was seen and its resume has not come yet
  DateTime temp_;              // the clock at the last pause (diagnostics)
  RoutineHandle RoutineWaitResetIsPauseApp;
  RoutineHandle onlineReader_;
};

}  // namespace bf
