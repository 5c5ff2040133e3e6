/*
 * Runs the seasonal event from the device clock. Awake settles the configured day, which every
 * later question is measured against, and Start decides once whether the event is on, then either
 * hides the button and effect or shows them and starts the countdown. The countdown is a coroutine
 * that owns its job, and when it runs out its callback hides them again through OnHidePack. Other
 * code asks CanRewardNoel, which works out the days anew at each call.
 */
#include "live/NoelManager.h"

#include "live/LivePanel.h"
#include "live/NoelWindow.h"
#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "run/RunWidgets.h"
#include "time/DateFormat.h"

namespace bf {

namespace {

using N = NoelManager;
using S = NoelManager::Settings;
const bool kRegistered = ComponentRegistrar<N>("NoelManager")
                             .Field("noelDay", &N::settings, &S::noelDay)
                             .Field("format", &N::settings, &S::format)
                             .Field("formatTimeSpan", &N::settings, &S::formatTimeSpan)
                             .Field("formatTimeSpanMS", &N::settings, &S::formatTimeSpanMS)
                             .Field("formatTimeSpanHMS", &N::settings, &S::formatTimeSpanHMS)
                             .Field("effectNoel", &N::settings, &S::effectNoel)
                             .Field("autoTweenEnable", &N::settings, &S::autoTweenEnable)
                             .Field("labelCountDown", &N::settings, &S::labelCountDown)
                             .Field("objButtonShowNoel", &N::settings, &S::objButtonShowNoel)
                             .Field("panelNoel", &N::settings, &S::panelNoel)
                             .Method("ShowNoelPanel", &N::ShowNoelPanel)
                             .Method("CloseNoelPanel", &N::CloseNoelPanel)
                             .Method("OnHidePack", &N::OnHidePack)
                             .Register();

}  // namespace

// Offered at creation: the shops list their items on their first frame and ask then.
void NoelManager::Awake() {
  world().ProvideService<SeasonalEvent>(this);
  const std::optional<DateTime> configured = ParseDate(settings.noelDay, settings.format);
  if (!configured) {
    log::Error("Noel: the day '{}' does not read as {}; 25 December is used", settings.noelDay, settings.format);
  }
  // The built-in day is parsed even when the configured one is valid, and the result is
  // dereferenced unchecked, so the two NoelFormats constants must always fit each other.
  configuredNoel_ = configured.value_or(*ParseDate(NoelFormats::noelDay, NoelFormats::format));
}

void NoelManager::OnDestroy() { world().WithdrawService<SeasonalEvent>(this); }

DateTime NoelManager::DeviceNow() const { return DeviceClock::Of(world()).LocalNow(); }

DateTime NoelManager::NoelOfSeason(const DateTime& now) const { return NoelDayOfSeason(configuredNoel_, now); }

int NoelManager::DaysToNoel() const {
  // One reading serves both calls, so the season and the day count cannot fall on different sides
  // of midnight.
  const DateTime now = DeviceNow();
  return WholeDaysToNoel(NoelOfSeason(now), now);
}

// The profile's flag is only consulted outside the window, where it keeps the event on.
bool NoelManager::CanRewardNoel() const {
  if (IsInNoelWindow(DaysToNoel())) return true;
  const Func* profile = world().GetService<Func>();
  return profile && profile->_IsNoel;
}

void NoelManager::Start() {
  const DateTime now = DeviceNow();
  const DateTime noel = NoelOfSeason(now);
  const int days = WholeDaysToNoel(noel, now);
  log::Debug("Noel : {}", days);
  if (!CanRewardNoel()) {
    OnHidePack();
    return;
  }
  ShowMenuButton(settings.objButtonShowNoel, true);
  Show(settings.effectNoel, true);
  // Before Christmas the time left is to Christmas, then to the end of the event.
  const std::string caption = GameLanguage::getText(days > 0 ? "ChristmasIn" : "EndsIn") + " ";
  // The target is chosen from the same day count as the caption, so the two agree. The empty
  // arguments mean no colour text, no clone label, no tick event and no way to stop it from
  // outside.
  CountDownTime(NoelCountDownTarget(noel, days), settings.labelCountDown, caption, {}, settings.formatTimeSpan, {},
                [self = Ref<NoelManager>(this)] {
                  // The countdown can last for days, so the callback checks that the manager still
                  // exists.
                  if (NoelManager* event = self.Get()) event->OnHidePack();
                },
                {}, {});
}

void NoelManager::ShowNoelPanel() { OpenPanelWithClick(world(), settings.panelNoel); }
void NoelManager::CloseNoelPanel() { ClosePanelWithClick(world(), settings.autoTweenEnable); }

void NoelManager::OnHidePack() {
  ShowMenuButton(settings.objButtonShowNoel, false);
  Show(settings.effectNoel, false);
}

std::string NoelManager::DisplayTime(TimeSpan span, const std::string& format) const {
  return NoelDisplayTime(span, format.empty() ? settings.formatTimeSpan : format);
}

RoutineHandle NoelManager::CountDownTime(const DateTime& target, Ref<Label> labelTime, const std::string& firstStr,
                                         const std::string& strColor, const std::string& format,
                                         Ref<Label> labelTimeClone, std::function<void()> onDone,
                                         MyIntEvent onIntEvent, StopEvent onStop) {
  if (Label* label = labelTime.Get()) label->gameObject().SetActive(true);
  CountDownJob job{std::move(labelTime), std::move(labelTimeClone), firstStr + strColor, format, std::move(onDone),
                   std::move(onIntEvent)};
  // The time left is fixed here; the coroutine then counts down from it without reading the clock
  // again.
  RoutineHandle routine = StartRoutine(RunCountDown(target - DeviceNow(), std::move(job)));
  onStop.AddListener([self = Ref<NoelManager>(this), routine]() mutable {
    // The event may be raised after this component is gone, hence the Ref.
    if (NoelManager* event = self.Get()) event->StopRoutine(routine);
  });
  return routine;
}

// Takes the job by value so that labels, text and callbacks last as long as the coroutine. From
// 2.5 seconds the passes see 2.5, 1.5, 0.5 and -0.5, and the tick event receives 2, 1, 0 and 0.
Routine NoelManager::RunCountDown(TimeSpan span, CountDownJob job) {
  const TimeSpan second = TimeSpan::FromSeconds(1.0);
  while (true) {
    if (!job.onIntEvent.empty()) job.onIntEvent.Invoke(static_cast<int>(span.TotalSeconds()));
    const std::string text = job.text + DisplayTime(span, job.format);
    WriteLabel(job.label, text);
    WriteLabel(job.clone, text);
    // Tested after the labels are written, so even a target already past gets its text once and
    // then finishes without a wait. A span of exactly zero is not below zero and takes one more
    // second.
    if (span < TimeSpan()) break;
    co_await WaitRealSeconds(1.0f);
    span -= second;
  }
  log::Info("Finish!!");
  if (job.onDone) {
    log::Info("Xử lý Finish!!");
    job.onDone();
  }
}

}  // namespace bf
