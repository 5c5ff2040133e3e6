/*
 * Runs the start-up as a chain of routines: Start launches StartUp, which checks the service's
 * dependencies, registers the defaults and starts FetchDataAsync; that one waits for the fetch and
 * hands its task to FetchComplete, which activates the values and has them written to the settings
 * store. Unresolved dependencies, the time limit and the end of FetchComplete all meet in
 * FinishStartUp, whose flag is never cleared again. The defaults have to be registered before the
 * fetch, and the activation has to end before values are read. Lookups go straight to the service
 * at each call, so nothing is cached here.
 */
#include "services/RemoteConfig.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/remote/PushMessaging.h"
#include "platform/settings/SettingsStore.h"
#include "services/BridgeController.h"
#include "services/CrossPromotionManager.h"
#include "services/RemoteAdSettings.h"
#include "time/MyTime.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<RemoteConfig>("RemoteConfig").Register();

constexpr double kDefaultFetchLimitSeconds = 5.0;

const char* TaskOutcomeLine(TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::Canceled: return "Fetch canceled.";
    case TaskOutcome::Faulted: return "Fetch encountered an error.";
    case TaskOutcome::Completed: return "Fetch completed successfully!";
    case TaskOutcome::Running: break;
  }
  return "Fetch still running.";
}

const char* FetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    case LastFetchStatus::NoFetchYet: break;
  }
  return "NoFetchYet";
}

}  // namespace

// Only the copy that wins the offer becomes the RemoteConfigSource, so a second copy never
// replaces the first one's values.
void RemoteConfig::Awake() {
  if (OfferOnlyCopy(*this, SecondCopy::DestroyObject)) world().ProvideService<RemoteConfigSource>(this);
}

void RemoteConfig::OnDestroy() {
  world().WithdrawService<RemoteConfig>(this);
  world().WithdrawService<RemoteConfigSource>(this);
}

// Checks that this is the world's copy, so that a second one cannot start another fetch.
void RemoteConfig::Start() {
  if (world().GetService<RemoteConfig>() == this) StartRoutine(StartUp());
}

RemoteConfigService* RemoteConfig::Service() const { return world().GetSystem<RemoteConfigService>(); }

double RemoteConfig::FetchLimitSeconds() const {
  return ServiceSettings::PositiveNumber(ServiceSettings::Of(world()).Section("remoteConfig"), "remoteConfig",
                                        "fetchLimitSeconds", kDefaultFetchLimitSeconds);
}

// Adds the prefix itself, unlike Value: asking for "x" here reads the same entry as asking Value
// for "android_x".
RemoteValue RemoteConfig::GetConfigValue(const std::string& key) const {
  const RemoteConfigService* service = Service();
  return service != nullptr ? service->GetValue(platform + key) : RemoteValue();
}

std::optional<std::string> RemoteConfig::Value(const std::string& key) const {
  const RemoteConfigService* service = Service();
  if (service == nullptr) return std::nullopt;
  std::string text = service->GetValue(key).StringValue();
  // An empty text counts as nothing held, which lets the typed readers of RemoteConfigSource fall
  // back to false, 0 or "".
  if (text.empty()) return std::nullopt;
  return text;
}

Routine RemoteConfig::StartUp() {
  // The check answers on a later frame, as the service's own does.
  co_await NextFrame();
  RemoteConfigService* service = Service();
  dependencyStatus = service != nullptr ? service->CheckDependencies() : DependencyStatus::UnavailableMissing;
  if (dependencyStatus != DependencyStatus::Available) {
    log::Error("remote config: the services' dependencies are unresolved ({}); playing on with the stored settings",
               DependencyStatusName(dependencyStatus));
    // The start-up must settle on this path too, or whatever waits for isStartUpDone would wait
    // forever.
    FinishStartUp();
    co_return;
  }
  if (BridgeController* bridge = world().GetService<BridgeController>()) {
    bridge->LogEvent("app_open");
    bridge->isCheckFirebase = true;
  }
  log::Warn("Init Remote Config");
  service->SetDefaults(RemoteAdSettings::Defaults(platform));
  // Started without being awaited, so the push subscription below does not wait for the fetch.
  StartRoutine(FetchDataAsync());
  InitialFirebaseMessage();
  log::Info("Init Listener Remote Config");
}

void RemoteConfig::InitialFirebaseMessage() {
  // The callbacks hold a Ref instead of a bare this and test it on every call, because a message
  // can arrive after the component is gone.
  const Ref<RemoteConfig> self(this);
  PushMessaging::Of(world()).Subscribe(
      [self](const std::string& /*token*/) {
        // The token addresses this install's messages: it stays out of the log.
        if (self.Get()) log::Debug("push: a registration token arrived");
      },
      [self](const PushMessage& message) {
        if (self.Get()) log::Info("Received a new message from: {}", message.from);
      });
}

Routine RemoteConfig::FetchDataAsync() {
  log::Info("Fetching data...");
  std::shared_ptr<const RemoteTask> task = Service()->FetchAsync();
  const double limit = FetchLimitSeconds();
  // Unscaled time keeps a pause or slow motion from stretching the limit: with a limit of 5, a
  // fetch begun at 12.0 is given up on the first frame at 17.0 or later.
  const double startedAt = world().time().unscaledTime;
  co_await WaitUntil([&] { return task->done() || world().time().unscaledTime - startedAt >= limit; });
  if (!task->done()) {
    log::Warn("remote config: no answer to the fetch after {} s; playing on with the stored settings", limit);
    // Releases the waiting boot without ending this routine; FetchComplete calls it again after a
    // late answer, which only sets the same flag once more.
    FinishStartUp();
    // A late answer still counts for the rest of this launch.
    co_await WaitUntil([&] { return task->done(); });
  }
  co_await WaitFor(StartRoutine(FetchComplete(task)));
}

Routine RemoteConfig::FetchComplete(std::shared_ptr<const RemoteTask> fetchTask) {
  log::Info("{}", TaskOutcomeLine(fetchTask->outcome));
  RemoteConfigService& service = *Service();
  // The task's outcome is only logged; the service's own fetch status decides what happens next.
  const FetchInfo info = service.Info();
  log::Info("remote config: last fetch status {}", FetchStatusName(info.lastFetchStatus));
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      // Values are read only once they are the active ones.
      std::shared_ptr<const RemoteTask> activation = service.ActivateAsync();
      co_await WaitUntil([&] { return activation->done(); });
      // With a bridge in the world the values go through it; without one they are written directly
      // to the store, with this object as the source.
      if (BridgeController* bridge = world().GetService<BridgeController>()) {
        bridge->GetData(platform);
      } else {
        RemoteAdSettings::GetData(*this, platform, SettingsStore::Of(world()));
      }
      if (CrossPromotionManager* cross = world().GetService<CrossPromotionManager>()) cross->SetUp(platform);
      break;
    }
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        log::Info("Fetch throttled until {}", MyTime::GetStrTime(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        log::Info("Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Pending:
      log::Info("Latest Fetch call still pending.");
      break;
    case LastFetchStatus::NoFetchYet:
      break;
  }
  // Reached after every status. On success it comes after the values are stored, so a boot still
  // waiting sees the fetched ones.
  FinishStartUp();
}

void RemoteConfig::FinishStartUp() { startUpDone_ = true; }

}  // namespace bf
