/*
 * Runs connectivity checks one at a time and publishes each answer through isOnline and the two
 * callbacks. Check reads the wi-fi state and starts a probe, Update polls it every frame, and
 * Publish combines both into the answer. A non-null probe_ means that a check is running. An
 * offline answer schedules the next check; an online one schedules none, so later checks come from
 * a return to the game or a direct call to Check.
 */
#include "services/ConnectInternetManager.h"

#include <algorithm>

#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/net/HostResolver.h"
#include "time/MyTime.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<ConnectInternetManager>("ConnectInternetManager").Register();

constexpr double kFirstCheckSeconds = 0.18;
constexpr double kDefaultRecheckSeconds = 15.0;
// More names than this would only lengthen an offline check.
constexpr double kMostAttempts = 100.0;

double Positive(const nlohmann::json& section, const char* key, double fallback) {
  return ServiceSettings::PositiveNumber(section, "connectivity", key, fallback);
}

}  // namespace

void ConnectInternetManager::Awake() {
  // An answer already offered for the world (a stand-in) is left in place.
  if (OfferOnlyCopy(*this, SecondCopy::DestroyComponent) && world().GetService<Connectivity>() == nullptr) {
    world().ProvideService<Connectivity>(this);
  }
}

void ConnectInternetManager::OnDestroy() {
  world().WithdrawService<ConnectInternetManager>(this);
  world().WithdrawService<Connectivity>(this);
}

// A second copy is not the offered service, so it schedules no check of its own.
void ConnectInternetManager::Start() {
  if (world().GetService<ConnectInternetManager>() == this) StartRoutine(CheckAfterRealSeconds(kFirstCheckSeconds, true));
}

ProbeSettings ConnectInternetManager::Probing() const {
  const nlohmann::json& section = ServiceSettings::Of(world()).Section("connectivity");
  ProbeSettings settings;
  // Clamped while still a double, because converting a huge setting to int first would be
  // undefined. A setting of 250 gives 100 attempts, and 0.5 gives 1 rather than 0.
  settings.attempts = static_cast<int>(std::clamp(Positive(section, "attempts", settings.attempts), 1.0, kMostAttempts));
  settings.giveUpSeconds = Positive(section, "giveUpSeconds", settings.giveUpSeconds);
  settings.overallLimitSeconds = Positive(section, "overallLimitSeconds", settings.overallLimitSeconds);
  return settings;
}

double ConnectInternetManager::RecheckSeconds() const {
  return Positive(ServiceSettings::Of(world()).Section("connectivity"), "recheckSeconds", kDefaultRecheckSeconds);
}

// The start-up check passes true and gives way if another call has already started a check during
// the wait. Repeats pass false: isFirst is true by then and would otherwise suppress every one of
// them.
Routine ConnectInternetManager::CheckAfterRealSeconds(double seconds, bool onlyIfNoneRan) {
  co_await WaitRealSeconds(static_cast<float>(seconds));
  if (!onlyIfNoneRan || !isFirst) Check();
}

void ConnectInternetManager::OnApplicationPause(bool paused) {
  // Back in the game: only once the game scene is up (its run controller is there), never on the boot screen.
  if (!paused && world().GetService<RunEvents>() != nullptr) Check();
}

void ConnectInternetManager::Check() {
  // Each offline answer schedules its own repeat, so a check started early must cancel the waiting
  // one, or two chains of repeats would run side by side.
  if (isFirst && repeat_) StopRoutine(repeat_);
  isFirst = true;
  if (probe_) return;  // the running one answers for this request too
  // Read when the check starts, not when it ends: Publish judges the probe's result together with
  // this earlier state.
  wifiStatus_ = DeviceWifiAndroidRequest();
  std::vector<std::string> hosts;
  if (const MyTime* clock = world().GetService<MyTime>()) {
    for (int i = 0; i < Probing().attempts; ++i) hosts.push_back(clock->GetHostNameOrAddress(i));
    std::erase(hosts, std::string());
    if (hosts.empty()) log::Warn("connectivity: the clock has no host names to probe; counting as offline");
  } else {
    // The simulator and tests run without a clock: nothing to probe.
    log::Debug("connectivity: no clock in this world; counting as offline");
  }
  // A probe is made even for an empty list, so this case also takes the path through Update and
  // Publish.
  probe_ = std::make_unique<HostProbe>(HostResolver::Of(world()), std::move(hosts), Probing());
}

void ConnectInternetManager::Update() {
  if (!probe_) return;
  const std::optional<ProbeResult> result = probe_->Poll();
  if (!result) return;
  // Cleared before publishing, so that a callback which calls Check can start a new probe instead
  // of returning at the running-probe test. The result is a separate copy and outlives the probe.
  probe_.reset();
  Publish(*result);
}

void ConnectInternetManager::Publish(const ProbeResult& result) {
  for (const std::string& failure : result.failures) log::Error("HAhahahahah: {}", failure);
  if (result.timedOut) log::Error("Time Out!");
  log::Debug("wifiStatus: {}   isConnecting: {}", wifiStatus_, result.online);
  answered_ = true;
  // Only the disabling state overrules a resolved host. With wi-fi disabled (state 1) and a name
  // resolved, the answer is still online, so a connection by other means counts. In both branches
  // isOnline is set before the callback, which therefore sees the new answer.
  if (wifiStatus_ != static_cast<int>(WifiStatus::WIFI_STATE_DISABLING) && result.online) {
    isOnline = true;
    if (onConnectInternet) onConnectInternet();
    return;
  }
  isOnline = false;
  if (onDisconnectInternet) onDisconnectInternet();
  repeat_ = StartRoutine(CheckAfterRealSeconds(RecheckSeconds(), false));
}

// An unreadable state becomes disabled, not disabling, so it does not by itself force an offline
// answer in Publish.
int ConnectInternetManager::DeviceWifiAndroidRequest() {
  log::Debug("API Level: {}", getAPI_Level());
  return static_cast<int>(WifiState::Read().value_or(WifiStatus::WIFI_STATE_DISABLED));
}

int ConnectInternetManager::getAPI_Level() const { return WifiState::ApiLevel(); }

}  // namespace bf
