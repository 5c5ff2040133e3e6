#include "time/MyTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingsStore.h"
#include "time/ClockBridge.h"
#include "time/ClockKeys.h"
#include "time/DateFormat.h"
#include "time/OnlineDate.h"
#include "time/TimeFormats.h"
#include "time/TimeText.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<MyTime>("MyTime")
                             .Field("isAllowGetTimeOnline", &MyTime::isAllowGetTimeOnline)
                             .Register();

// Game-time wait between two tries of the online time in the background, and
// after a return from the background; both grow after every full round.
constexpr float kRetrySeconds = 3.28f;
constexpr float kResumeRetrySeconds = 0.5f;
// A return from the background settles for at least this long (real time).
constexpr double kResumeSettleSeconds = 1.5;
// Offline, a clock further than this from the device's means the device clock was moved.
constexpr int kMovedClockSeconds = 60;

}  // namespace

void MyTime::Awake() {
  if (MyTime* first = world().GetService<MyTime>(); first != nullptr && first != this) {
    log::Warn("MyTime: a second clock in this world destroys itself");
    world().Destroy(&gameObject());
    return;
  }
  world().ProvideService<MyTime>(this);
  settings_ = ClockSettings::Of(world());
  Anchor(Clock().LocalNow());
}

void MyTime::Start() {
  if (world().GetService<MyTime>() != this) return;
  StartRoutine(StartUp());
}

void MyTime::OnDestroy() { world().WithdrawService<MyTime>(this); }

// ---- the clock ----

DeviceClock& MyTime::Clock() const { return DeviceClock::Of(world()); }
double MyTime::Counter() const { return Clock().RealtimeSinceStartup(); }

SettingsStore& MyTime::Store() const { return SettingsStore::Of(world()); }

ClockBridge* MyTime::Bridge() const { return world().GetService<ClockBridge>(); }

bool MyTime::Diagnostics() const {
  const ClockBridge* bridge = Bridge();
  return bridge != nullptr && bridge->IsDeviceTest();
}

void MyTime::Anchor(const DateTime& time) {
  deltaTime_ = Counter();
  timeOnline_ = time;
}

DateTime MyTime::GetCurrentTime(bool isResetTime) const {
  const DateTime now = (timeOnline_ + TimeSpan::FromSeconds(Counter() - deltaTime_)).WholeSeconds();
  return isResetTime ? now.Date() : now;
}

std::string MyTime::GetCurrentTimeStr(bool isResetTime) const { return GetStrTime(GetCurrentTime(isResetTime)); }

std::string MyTime::GetStrTime(const DateTime& time, std::string_view format) {
  return FormatDate(time, format.empty() ? TimeFormats::format : format);
}

DateTime MyTime::GetTime(const std::string& text, std::string_view format) const {
  if (auto time = ParseDate(text, format.empty() ? TimeFormats::format : format)) return *time;
  log::Warn("Không thể Parse string time({}) nên sẽ return currentTime!", text);
  return GetCurrentTime();
}

DateTime MyTime::ToUniversalTime(const DateTime& local) const {
  return local - TimeSpan::FromMinutes(Clock().UtcOffsetMinutes());
}

bool MyTime::CheckNewDay(const DateTime& old) const {
  const DateTime now = GetCurrentTime();
  if (now.Year() != old.Year()) return now.Year() > old.Year();
  if (now.Month() != old.Month()) return now.Month() > old.Month();
  return now.Day() > old.Day();
}

bool MyTime::CheckNewWeek(const DateTime& old) const {
  DateTime monday = old.AddDays(1);
  while (monday.DayOfWeekOf() != DayOfWeek::Monday) monday = monday.AddDays(1);
  if (monday > GetCurrentTime()) return false;
  log::Info("New Week!!");
  return true;
}

bool MyTime::CheckFinishTime(const DateTime& time, int totalSecToFinish) const {
  return CheckFinishTime(time, GetCurrentTime(), totalSecToFinish);
}

bool MyTime::CheckFinishTime(const DateTime& time1, const DateTime& time2, int totalSecToFinish) {
  if ((time2 - time1).TotalSeconds() < totalSecToFinish) return false;
  log::Info("Finish!!");
  return true;
}

std::string MyTime::DeviceOffsetText() const { return Device::UtcOffsetText(Clock().UtcOffsetMinutes()); }

int MyTime::BuTruChechLechMuiGio() {
  const std::string current = DeviceOffsetText();
  SettingsStore& store = Store();
  if (!store.HasKey(keys::kTimeZone)) {
    store.SetString(keys::kTimeZone, current);
    return 0;
  }
  const std::string stored = store.GetString(keys::kTimeZone);
  if (stored == current) return 0;
  const std::optional<int> first = Device::ParseUtcOffset(stored);
  if (!first) {
    log::Warn("MyTime: the stored time zone \"{}\" cannot be read; the current one, {}, takes its place", stored,
              current);
    store.SetString(keys::kTimeZone, current);
    return 0;
  }
  return *first - Clock().UtcOffsetMinutes();
}

std::string MyTime::GetHostNameOrAddress(int index) const {
  if (settings_.urls.empty()) return {};
  const int count = static_cast<int>(settings_.urls.size());
  const std::string& url = settings_.urls[static_cast<std::size_t>(((index % count) + count) % count)];
  constexpr std::string_view kHttps = "https://";
  return url.starts_with(kHttps) ? url.substr(kHttps.size()) : url;
}

TimeSpan MyTime::TimeClaimRewardsAfkToNow() const {
  SettingsStore& store = Store();
  if (!store.HasKey(keys::kTimeClaimRewardsAFK)) {
    log::Error("====Error: \"{}\" is not in the settings store", keys::kTimeClaimRewardsAFK);
    return TimeSpan::MinValue();
  }
  const std::string text = store.GetString(keys::kTimeClaimRewardsAFK);
  const auto claimed = ParseDate(text, TimeFormats::format);
  if (!claimed) {
    log::Error("====Error: \"{}\" holds \"{}\", not a date in {}", keys::kTimeClaimRewardsAFK, text,
               TimeFormats::format);
    return TimeSpan::MinValue();
  }
  return GetCurrentTime() - *claimed;
}

std::string MyTime::AsTimeAgo(const DateTime& time, bool isUTC) const {
  const DateTime now = isUTC ? ToUniversalTime(GetCurrentTime()) : GetCurrentTime();
  return TimeAgoText(now - time);
}

// ---- online time ----

RoutineHandle MyTime::GetTimeOnline(float waitAgain, std::function<void(DateTime)> onDone) {
  return StartRoutine(ReadOnlineTime(0, waitAgain, false, [onDone = std::move(onDone)](DateTime time, int) {
    if (onDone) onDone(time);
  }));
}

Routine MyTime::ReadOnlineTime(int maxRequests, float waitAgain, bool waitFirst,
                               std::function<void(DateTime, int)> onDone) {
  const int count = static_cast<int>(settings_.urls.size());
  float wait = waitAgain;
  int index = 0;
  for (int attempt = 0; maxRequests == 0 || attempt < maxRequests; ++attempt) {
    if (attempt > 0 || waitFirst) co_await WaitSeconds(wait);
    HttpClient* client = world().GetSystem<HttpClient>();
    if (client == nullptr || count == 0) {
      log::Warn("MyTime: no {} to read the time with", client == nullptr ? "HTTP client" : "address");
      co_return;
    }
    HttpOptions options;
    options.timeoutSeconds = settings_.requestTimeoutSeconds;
    options.caFile = settings_.caFile;
    options.keepBody = false;
    const auto request = client->Get(settings_.urls[static_cast<std::size_t>(index)], options);
    // The wait's condition holds a plain pointer: g++ 12 may destroy a temporary
    // of a co_await twice, which only a trivially destructible capture survives.
    const HttpRequest* pending = request.get();
    co_await WaitUntil([pending] { return pending->done(); });
    std::string why;
    if (const auto utc = ReadOnlineDate(request->response(), why)) {
      // UTC to the device's local time, then to the zone of the first launch.
      const int minutes = Clock().UtcOffsetMinutes() + BuTruChechLechMuiGio();
      onDone(*utc + TimeSpan::FromMinutes(minutes), index);
      co_return;
    }
    log::Debug("MyTime: no time from {}: {}", GetHostNameOrAddress(index), why);
    index = (index + 1) % count;
    // Every full round without an answer doubles the wait, up to the cap.
    if (index == 0) wait = std::min(wait * 2.0f, settings_.retryCapSeconds);
  }
}

void MyTime::StartReadingOnlineTime(int maxRequests, float waitAgain, bool waitFirst) {
  StopRoutine(onlineReader_);
  onlineReader_ = StartRoutine(ReadOnlineTime(maxRequests, waitAgain, waitFirst,
                                              [this](DateTime time, int index) { TakeOnlineTime(time, index); }));
}

int MyTime::RoundLength() const { return static_cast<int>(std::max<std::size_t>(settings_.urls.size(), 1)); }

void MyTime::TakeOnlineTime(const DateTime& time, int index) {
  Anchor(time);
  onlineAnchoredAt_ = deltaTime_;
  isCheckedTimeOnline_ = true;
  if (Diagnostics()) log::Info("Done get time online with index: {}", index);
}

// ---- start-up and rollover ----

Routine MyTime::StartUp() {
  if (!Store().HasKey(keys::kTimeZone)) Store().SetString(keys::kTimeZone, DeviceOffsetText());
  if (isAllowGetTimeOnline) {
    if (Diagnostics()) log::Info("Start Check Time!!");
    // One quick round over the addresses; the day must not wait on a network that is not there.
    StartReadingOnlineTime(RoundLength(), 0.0f, false);
    co_await WaitFor(onlineReader_);
    if (!isCheckedTimeOnline_ && !IsRoutineRunning(onlineReader_)) {
      log::Info("MyTime: no online time yet; the day is decided on the device clock and the time is read again later");
      StartReadingOnlineTime(0, kRetrySeconds, true);
    }
  }
  const auto servicesReady = [this] {
    const ClockBridge* bridge = Bridge();
    return bridge == nullptr || bridge->IsServicesReady();
  };
  // A wait takes a frame even when it is over already; the day is decided on the first frame when it can be.
  if (!servicesReady()) co_await WaitUntil(servicesReady);
  Rollover();
  isDoneStart_ = true;
}

std::optional<DateTime> MyTime::StoredDate(const char* key) const {
  SettingsStore& store = Store();
  if (!store.HasKey(key)) return std::nullopt;
  const std::string text = store.GetString(key);
  if (auto date = ParseDate(text, TimeFormats::format)) return date;
  GetTime(text);  // the warning
  return std::nullopt;
}

void MyTime::Rollover() {
  SettingsStore& store = Store();
  const std::string now = GetCurrentTimeStr();

  // A damaged date gives no new day or week on this launch, and the current
  // clock takes its place, so that the next one counts again.
  const bool hadDay = store.HasKey(keys::kFirstLoginDay);
  const std::optional<DateTime> lastDay = StoredDate(keys::kFirstLoginDay);
  if (!hadDay || (lastDay && CheckNewDay(*lastDay))) isFirstLoginNewDay_ = true;
  if (isFirstLoginNewDay_ || !lastDay) store.SetString(keys::kFirstLoginDay, now);

  const bool hadWeek = store.HasKey(keys::kFirstLoginWeek);
  const std::optional<DateTime> weekStart = StoredDate(keys::kFirstLoginWeek);
  if (!hadWeek || (weekStart && CheckNewWeek(*weekStart))) isFirstLoginNewWeek_ = true;
  // The very first week starts at midnight; a later one at the time of the launch that turned it.
  if (isFirstLoginNewWeek_ || !weekStart) store.SetString(keys::kFirstLoginWeek, GetCurrentTimeStr(!hadWeek));

  if (isFirstLoginNewDay_) CountRetention();
}

void MyTime::CountRetention() {
  SettingsStore& store = Store();
  int days = 0;
  if (store.GetInt(keys::kRetention, -1) == -1) {
    store.SetInt(keys::kRetention, 0);
    store.SetString(keys::kFirstLoginGameDay, GetCurrentTimeStr());
  } else {
    const DateTime first = GetTime(store.GetString(keys::kFirstLoginGameDay));
    // Rounded up: a launch 1.01 days after the first is on day 2. A device
    // clock set before the first launch counts as day 0, not a negative day.
    days = std::max(0, static_cast<int>(std::ceil((GetCurrentTime() - first).TotalDays())));
    store.SetInt(keys::kRetention, days);
  }
  if (ClockBridge* bridge = Bridge()) {
    bridge->SetPropertyRetendDay(std::to_string(days));
  } else {
    log::Debug("MyTime: retention day {} (no services bridge to record it)", days);
  }
}

// ---- pause and resume ----

void MyTime::OnApplicationPause(bool paused) {
  if (world().GetService<MyTime>() != this) return;
  if (paused) {
    // A resume still settling is cut short; the new resume measures from this pause.
    StopRoutine(RoutineWaitResetIsPauseApp);
    inBackground_ = true;
    timePauseApp_ = Counter();
    temp_ = GetCurrentTime();
    return;
  }
  // Only a resume that follows a pause counts (an engine may send a resume at launch).
  if (!inBackground_) return;
  inBackground_ = false;
  StopRoutine(RoutineWaitResetIsPauseApp);
  isPauseApp_ = true;
  RoutineWaitResetIsPauseApp = StartRoutine(SettleAfterResume());
}

Routine MyTime::SettleAfterResume() {
  const double resumedAt = Counter();
  if (Diagnostics()) log::Info("MyTime: back from the background; the clock read {} at the pause", GetStrTime(temp_));
  if (isAllowGetTimeOnline) {
    StartReadingOnlineTime(RoundLength(), kResumeRetrySeconds, false);
    co_await WaitFor(onlineReader_);
    // Without an answer the counter, which ran in the background, keeps the clock; try again later.
    if (onlineAnchoredAt_ < resumedAt && !IsRoutineRunning(onlineReader_)) StartReadingOnlineTime(0, kRetrySeconds, true);
  } else {
    const double apart = (GetCurrentTime() - Clock().LocalNow()).TotalSeconds();
    if (std::abs(static_cast<long long>(apart)) > kMovedClockSeconds) {
      log::Error("Phát hiện hack time bằng cách chỉnh setting!");
    }
  }
  const double settleLeft = resumedAt + kResumeSettleSeconds - Counter();
  if (settleLeft > 0.0) co_await WaitRealSeconds(static_cast<float>(settleLeft));
  timePauseApp_ = Counter() - timePauseApp_;
  isPauseApp_ = false;
}

}  // namespace bf
