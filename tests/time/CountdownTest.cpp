/*
 * Checks MyTime's countdowns by the label texts they write, the callbacks they make and the lines
 * they log. A fixture launches the clock at a fixed local time, and the tests move it on by
 * running frames. A countdown writes its first text within the starting call, so that text can be
 * checked before a frame runs. Two further fixtures start two seconds before a midnight, which
 * brings a rollover within a few ticks.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "time/ClockWorld.h"
#include "time/MyTime.h"
#include "time/TimeFormats.h"

namespace bf {
namespace {

using test::ClockWorld;
using namespace TimeFormats;

// A clock world with labels to count down into; the first tick happens at
// once, the next after each second of frames.
class Countdown : public ::testing::Test {
 protected:
  explicit Countdown(DateTime now = DateTime::Civil(2026, 12, 18, 10, 0, 0)) : w_(now) { clock_ = &w_.Launch(); }

  Label* MakeLabel(const std::string& name, bool active = true) {
    GameObject* object = w_.world.CreateGameObject(name);
    object->SetActive(active);
    return object->AddComponent<Label>();
  }
  // The label's text after each of `ticks` one-second steps.
  std::vector<std::string> Texts(const Label& label, int ticks) {
    // The text before the first step counts too, so the result has ticks + 1 entries.
    std::vector<std::string> texts{label.text()};
    for (int i = 0; i < ticks; ++i) {
      w_.Run(1.0);
      texts.push_back(label.text());
    }
    return texts;
  }
  // Measured from MyTime's own time; negative seconds give a target already past.
  DateTime In(double seconds) const { return clock_->GetCurrentTime() + TimeSpan::FromSeconds(seconds); }

  ClockWorld w_;
  MyTime* clock_ = nullptr;
};

TEST_F(Countdown, PlainCountdownTicksEverySecondThenFinishes) {
  // Starts inactive, to show that the countdown switches its label on.
  Label* label = MakeLabel("Time", false);
  Label* clone = MakeLabel("Clone");
  int done = 0;
  std::vector<int> seconds;
  test::LogCapture log(test::LogCapture::From::Info);
  clock_->CountDownTime(In(2.0), label, {"Left: ", "<red>"}, formatTimeSpanHMS, clone, [&] { ++done; },
                        MyIntEvent([&](int s) { seconds.push_back(s); }), StopEvent());
  EXPECT_TRUE(label->gameObject().activeSelf());
  EXPECT_EQ(Texts(*label, 3), (std::vector<std::string>{"Left: <red>00:00:02", "Left: <red>00:00:01",
                                                        "Left: <red>00:00:00", "Left: <red>00:00:00"}));
  EXPECT_EQ(clone->text(), label->text());
  // The callback sees -1 on the closing tick, while the label stays at zero.
  EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0, -1}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log.Count("Finish!!"), 2);  // "Finish!!" and "Xử lý Finish!!"
  // More frames after the end must not call the callback again.
  w_.Run(3.0);
  EXPECT_EQ(done, 1);
}

TEST_F(Countdown, PastTargetWritesZeroOnceAndEndsWithoutWaiting) {
  Label* label = MakeLabel("Time");
  int done = 0;
  // No frame runs before the checks, so both the zero text and the callback come from within this
  // call.
  clock_->CountDownTime(In(-30.0), label, {}, "", nullptr, [&] { ++done; }, {}, StopEvent());
  EXPECT_EQ(label->text(), "00:00:00");
  EXPECT_EQ(done, 1);
}

TEST_F(Countdown, PauseAwareCountdownTakesTheBackgroundTimeOff) {
  Label* plain = MakeLabel("Plain");
  Label* aware = MakeLabel("Aware");
  clock_->CountDownTime(In(60.0), plain, {}, formatTimeSpanHMS, nullptr, nullptr, {}, StopEvent());
  // Passing CountDownFlags makes the countdown pause-aware; the call above, ending in a StopEvent,
  // is the plain kind.
  clock_->CountDownTime(In(60.0), aware, {}, formatTimeSpanHMS, nullptr, nullptr, {}, nullptr, CountDownFlags{});
  // Puts the pause halfway between two ticks. The frames add up to 0.5 + 3 = 3.5 s, which holds
  // the ticks at 1, 2 and 3 s, so the plain label ends at 60 - 3 = 57.
  w_.Run(0.5);
  w_.Background(10.0);
  w_.Run(3.0);
  // Plain: read the clock once, so the ten seconds away are still "left".
  EXPECT_EQ(plain->text(), "00:00:57");
  // Pause-aware: 60 - 1 - (10 + 1.5 settle) = 47.5, then one more tick.
  EXPECT_EQ(aware->text(), "00:00:46");
}

TEST_F(Countdown, StopHooks) {
  Label* plain = MakeLabel("Plain");
  StopEvent stop;
  int plainDone = 0;
  clock_->CountDownTime(In(2.0), plain, {}, "", nullptr, [&] { ++plainDone; }, {}, stop);
  std::vector<RoutineHandle> handed;
  Label* list1 = MakeLabel("One");
  Label* list2 = MakeLabel("Two");
  const RoutineHandle started = clock_->CountDownTime(
      In(5.0), std::vector<Ref<Label>>{list1, list2}, {}, "", nullptr, {},
      [&](RoutineHandle h) { handed.push_back(h); }, CountDownFlags{});
  // The hook is called twice during the start: first with an empty handle, then with that of the
  // new routine, the same one the call returns.
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_FALSE(handed[0]);
  EXPECT_EQ(handed[1].id, started.id);
  EXPECT_EQ(list2->text(), "00:00:05");

  // Each countdown is stopped in its own way before a second has passed. The 4 s that follow would
  // outlast the plain one's 2 s, so the unchanged texts and the zero count show that both really
  // stopped.
  stop.Raise();
  clock_->StopRoutine(handed[1]);
  w_.Run(4.0);
  EXPECT_EQ(plain->text(), "00:00:02");
  EXPECT_EQ(list1->text(), "00:00:05");
  EXPECT_EQ(plainDone, 0);
  stop.Raise();  // nothing listens any more
}

TEST_F(Countdown, PauseAwareFinishIsLoggedOnlyWithDiagnostics) {
  for (const bool diagnostics : {false, true}) {
    w_.bridge.deviceTest = diagnostics;
    // A new capture each round, so the counts do not add up. The 2 in the second round shows that
    // the capture does see these lines, which gives the 0 of the first its meaning.
    test::LogCapture log(test::LogCapture::From::Info);
    int done = 0;
    clock_->CountDownTime(In(-1.0), MakeLabel("Time"), {}, "", nullptr, [&] { ++done; }, {}, nullptr,
                          CountDownFlags{});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.Count("Finish!!"), diagnostics ? 2 : 0);
  }
}

TEST_F(Countdown, FlagsChooseTheFormatAndTheClock) {
  Label* label = MakeLabel("Time");
  // These flags override the format passed in: 90 s shows as minutes and seconds, without an hours
  // part.
  clock_->CountDownTime(In(90.0), label, {}, formatTimeSpanHMS, nullptr, nullptr, {}, nullptr,
                        CountDownFlags{true, true, false});
  EXPECT_EQ(label->text(), "01:30");
  Label* days = MakeLabel("Days");
  // The same flags change shape once a day or more is left: 86400 + 18000 s is 1 day and 5 hours.
  clock_->CountDownTime(In(86400.0 + 5 * 3600.0), days, {}, formatTimeSpanHMS, nullptr, nullptr, {}, nullptr,
                        CountDownFlags{true, true, false});
  EXPECT_EQ(days->text(), "1d 05h");
  // The target is in UTC; the device is at +07:00, so 03:00 UTC is an hour away.
  Label* utc = MakeLabel("Utc");
  clock_->CountDownTime(DateTime::Civil(2026, 12, 18, 4, 0, 0), utc, {}, "", nullptr, nullptr, {}, nullptr,
                        CountDownFlags{false, false, true});
  EXPECT_EQ(utc->text(), "01:00:00");
}

// Losing the label is not finishing: the routine ends, but the callback stays silent even after
// the target time has passed.
TEST_F(Countdown, EndsWhenItsLabelsAreGone) {
  Label* label = MakeLabel("Time");
  int done = 0;
  clock_->CountDownTime(In(2.0), label, {}, "", nullptr, [&] { ++done; }, {}, StopEvent());
  w_.world.Destroy(&label->gameObject());
  w_.Run(4.0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(w_.world.routines().Count(), 0u);
}

class NewYearCountdown : public Countdown {
 protected:
  // On the last day of the year, so that day, month and year all roll over at once.
  NewYearCountdown() : Countdown(DateTime::Civil(2026, 12, 31, 23, 59, 58)) {}
};

TEST_F(NewYearCountdown, NextDayRollsOverAndStartsAgainTowardsTheNextMidnight) {
  Label* label = MakeLabel("Time");
  Label* clone = MakeLabel("Clone");
  int newDays = 0;
  test::LogCapture log(test::LogCapture::From::Info);
  clock_->CountDownTimeToNextDay(label, {}, clone, [&] { ++newDays; }, false, false);
  // The third step lands on 00:00:01 of the new day, so the countdown started anew shows 24 hours
  // less one second.
  EXPECT_EQ(Texts(*label, 3), (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00", "23:59:59"}));
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(log.Count("New Day!!"), 1);
  EXPECT_EQ(clone->text(), "23:59:59");
  // It stops once its label leaves the active scene.
  label->gameObject().SetActive(false);
  w_.Run(2.0);
  // The clone is still active, yet its text stands still too: the main label decides whether the
  // countdown goes on.
  EXPECT_EQ(clone->text(), "23:59:59");
  EXPECT_EQ(w_.world.routines().Count(), 0u);
}

TEST_F(Countdown, NextWeekShowsDaysWhileAtLeastOneIsLeft) {
  // 18 December 2026 is a Friday: Monday 21 December 00:00 is 2 days 14 hours away.
  Label* label = MakeLabel("Time");
  // Fourteen hours are left of Friday, then come the whole of Saturday and Sunday.
  clock_->CountDownTimeToNextWeek(label, {"Reset in ", ""}, nullptr, nullptr, false);
  EXPECT_EQ(label->text(), "Reset in 2d,14:00:00");
}

class SundayNightCountdown : public Countdown {
 protected:
  // A Sunday, two seconds before the Monday on which the new week starts.
  SundayNightCountdown() : Countdown(DateTime::Civil(2026, 12, 20, 23, 59, 58)) {}
};

TEST_F(SundayNightCountdown, NextWeekRollsOverToAFullWeekFromMonday) {
  Label* label = MakeLabel("Time");
  int newWeeks = 0;
  test::LogCapture log(test::LogCapture::From::Info);
  clock_->CountDownTimeToNextWeek(label, {}, nullptr, [&] { ++newWeeks; }, false);
  // Below one day the text has no day part. The third step lands on Monday 00:00:01, so 7 days
  // less one second are left.
  EXPECT_EQ(Texts(*label, 3), (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00", "6d,23:59:59"}));
  EXPECT_EQ(newWeeks, 1);
  EXPECT_EQ(log.Count("New Week!!"), 1);
}

}  // namespace
}  // namespace bf
