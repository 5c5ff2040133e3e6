/*
 * Runs the start-up of the services and decides when adverts may appear. Awake settles which copy
 * serves the world, and Start then runs StartSequence, a routine that waits in turn for the remote
 * configuration, the clock and the first touch. Advert requests pass through settings read from
 * the store and two timers, lastTimeShowAd_ for ordinary interstitials and lastTimeShowAdIngame_
 * for idle ones, before they reach the MaxController. Update drives only the idle advert. Both
 * timers run on game time, while the start-up waits use unscaled time.
 */
#include "services/BridgeController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Screen.h"
#include "services/AnalyticsManager.h"
#include "services/BridgeKeys.h"
#include "services/Connectivity.h"
#include "services/MaxController.h"
#include "services/RemoteConfigSource.h"
#include "time/MyTime.h"

namespace bf {

namespace {

const bool kRegistered =
    ComponentRegistrar<BridgeController>("BridgeController")
        .Field("analytics", &BridgeController::settings, &BridgeController::Settings::analytics)
        .Field("Max", &BridgeController::settings, &BridgeController::Settings::Max)
        .Field("serviceWaitSeconds", &BridgeController::settings, &BridgeController::Settings::serviceWaitSeconds)
        .Register();

constexpr int kTestModeTouches = 3;

}  // namespace

// The full qualification is needed because the nested struct BridgeController::Settings hides the
// function of the same name inside this class.
SettingsStore& BridgeController::Store() const { return ::bf::Settings(); }
double BridgeController::GameClock() const { return world().time().time; }
MaxController* BridgeController::Max() const { return settings.Max.Get(); }

void BridgeController::Awake() {
  // A second copy leaves before it offers itself or is kept across scenes, so the first one stays
  // the service for both BridgeController and ClockBridge.
  if (const BridgeController* first = world().GetService<BridgeController>(); first != nullptr && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().ProvideService<BridgeController>(this);
  world().ProvideService<ClockBridge>(this);
  SceneManager::KeepAcrossScenes(gameObject());
  if (!settings.analytics) {
    // An AnalyticsManager already on the object is used before a new one is added, which avoids
    // two wrappers side by side.
    auto* own = GetComponent<AnalyticsManager>();
    settings.analytics = own ? own : gameObject().AddComponent<AnalyticsManager>();
  }
}

void BridgeController::OnDestroy() {
  world().WithdrawService<BridgeController>(this);
  world().WithdrawService<ClockBridge>(this);
}

AnalyticsManager& BridgeController::Analytics() {
  // Covers calls that come before Awake has filled the reference, or after the wrapper it pointed
  // to is gone.
  if (!settings.analytics) settings.analytics = gameObject().AddComponent<AnalyticsManager>();
  return *settings.analytics.Get();
}

// --- Start sequence -------------------------------------------------------------

void BridgeController::Start() {
  if (world().GetService<BridgeController>() != this) return;  // a second copy on its way out
  StartRoutine(StartSequence());
}

detail::WaitAwaiter BridgeController::UntilReadyOrTimeUp(std::function<bool()> ready) const {
  // The deadline is fixed when the wait begins, so each wait gets the full time: two waits of 10 s
  // may take 20 s together. Unscaled time keeps a paused or slowed game from stretching it.
  const double deadline = world().time().unscaledTime + settings.serviceWaitSeconds;
  return WaitUntil([this, ready = std::move(ready), deadline] {
    return ready() || world().time().unscaledTime >= deadline;
  });
}

Routine BridgeController::StartSequence() {
  amountOpen_ = Store().GetInt(keys::kAmountOpen, 0) + 1;
  Store().SetInt(keys::kAmountOpen, amountOpen_);
  // Both timers start from now and not from zero, so pacing counts from this point. With the
  // default 20 s and a start at game time 3, a paced interstitial is possible from 23 on.
  lastTimeShowAd_ = lastTimeShowAdIngame_ = GameClock();
  MakeConnectivityChecker();

  // The launcher starts the remote configuration before the first frame; a
  // world without one by now (the simulator, tests) has none to wait for.
  if (world().GetService<RemoteConfigSource>() == nullptr) {
    log::Debug("services: no remote configuration in this world; the advert settings stay as stored");
    remoteConfigUnavailable_ = true;
  } else {
    if (!isCheckFirebase) co_await UntilReadyOrTimeUp([this] { return isCheckFirebase; });
    // Asked again because the wait ends the same way whether the flag was set or the time ran out.
    if (!isCheckFirebase) {
      log::Warn("services: the remote configuration and analytics did not start within {} s; going on with the "
                "stored advert settings",
                settings.serviceWaitSeconds);
      remoteConfigUnavailable_ = true;
    }
  }

  // Comes after the wait above so that the first properties are sent once the services are up or
  // given up on. The flag is stored last and keeps later launches from resetting the level
  // property to 1.
  if (Store().GetInt(keys::kIsFirstOpen, 0) == 0) {
    SetPropertyLevel("1");
    SetPropertyAppVersion();
    Store().SetInt(keys::kIsFirstOpen, 1);
  }

  // Looks the clock up on every poll instead of holding a pointer, so a clock that goes away
  // during the wait reads as not started.
  const auto clockStarted = [this] {
    const MyTime* clock = world().GetService<MyTime>();
    return clock != nullptr && clock->isDoneStart();
  };
  // The launcher makes the clock before the first frame; a world without one
  // (the simulator, tests) has nothing to wait for.
  if (world().GetService<MyTime>() == nullptr) {
    log::Debug("services: no game clock in this world; not waiting for one");
  } else if (!clockStarted()) {
    co_await UntilReadyOrTimeUp(clockStarted);
    if (!clockStarted()) log::Warn("services: the game clock has not started within {} s", settings.serviceWaitSeconds);
  }

  // This wait has no deadline and may last as long as nobody touches the screen, so start-up work
  // that must always happen belongs above it.
  co_await WaitUntil([] { return Input::touchCount() > 0; });
  CountTestTouches();
}

void BridgeController::MakeConnectivityChecker() {
  // Looked up by its registered name, so a build without the component gets null here and carries
  // on.
  const ComponentType* checker = ComponentRegistry::Instance().Find(Connectivity::kComponentType);
  if (checker == nullptr) {
    log::Debug("services: this build has no connectivity checker yet; the game counts as offline");
    connectivityUnavailable_ = true;
    return;
  }
  GameObject* object = world().CreateGameObject(Connectivity::kObjectName);
  object->AddComponent(checker->create());
}

// Runs once, on the touches present when the first-touch wait ends, so all three fingers must be
// down by then. On a screen 1000 high the limit is 500, and a touch at exactly 500 does not count;
// four fingers in the upper half do not match either.
void BridgeController::CountTestTouches() {
  const float half = static_cast<float>(Screen::height()) * 0.5f;
  int upper = 0;
  for (const Touch& touch : Input::touches()) upper += touch.position.y > half ? 1 : 0;
  // Must be cleared before ChangeTestMode, which flips the flag: starting from false, the
  // three-finger touch turns test mode on.
  _isDeviceTest = false;
  if (upper == kTestModeTouches) ChangeTestMode();
}

// Giving up counts as ready, so a caller polling this is not held for good when the remote
// configuration never comes up.
bool BridgeController::IsServicesReady() const { return isCheckFirebase || remoteConfigUnavailable_; }

// --- Settings --------------------------------------------------------------------

bool BridgeController::CanShowAds() const { return Store().GetInt(keys::kCanShowAds, 1) == 1; }
bool BridgeController::OpenAdsOnAwake() const { return Store().GetInt(keys::kOpenAdsOnAwake, 1) == 1; }
float BridgeController::TimeShowAds() const { return Store().GetFloat(keys::kTimeShowAds, 20.0f); }
bool BridgeController::CanShowAdsIngame() const { return Store().GetInt(keys::kCanShowAdsIngame, 0) == 1; }
float BridgeController::TimeShowAdsIngame() const { return Store().GetFloat(keys::kTimeShowAdsIngame, 40.0f); }
bool BridgeController::CanShowAOA() const { return Store().GetInt(keys::kCanShowAOA, 1) == 1; }
int BridgeController::CountShowAOA() const { return Store().GetInt(keys::kCountShowAOA, 2); }
bool BridgeController::IsShowAdsPlay() const { return Store().GetInt(keys::kShowAdsPlay, 0) == 1; }
bool BridgeController::IsRewardRateGame() const { return Store().GetInt(keys::kIsRewardRateGame, 0) == 1; }

// --- Interstitials ------------------------------------------------------------------

bool BridgeController::CheckTimeShowInter() const {
  if (!CanShowAds()) return false;
  log::Debug("Time Inter : {}", TimeShowAds());
  // With the last advert at 100 and a pause of 20 s, 119 is refused and 120 is allowed.
  return GameClock() - lastTimeShowAd_ >= TimeShowAds();
}

bool BridgeController::CheckStatusShowInter() const {
  const MaxController* max = Max();
  return max != nullptr && max->IsInterstitialAvailable();
}

bool BridgeController::IsInterReady() const { return CheckStatusShowInter() && CheckTimeShowInter(); }

void BridgeController::ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                        bool /*skipCheckCappingTime*/) {
  // "CanShowAds" gates every advert, the first one of a launch too.
  const bool firstOfLaunch = !startShow_ && OpenAdsOnAwake() && CanShowAds();
  // The first interstitial of a launch may skip the timer, so with the default settings one can
  // show 5 s after the start. Later ones must wait out TimeShowAds.
  const bool allowed = firstOfLaunch || CheckTimeShowInter();
  if (allowed && CheckStatusShowInter()) {
    // Set only when an advert is really handed to the adapter, so a request made before one has
    // loaded does not use up the first-of-launch exemption.
    startShow_ = true;
    Max()->ShowInterstitial(placement, std::move(onClosed));
    return;
  }
  log::Debug("ads: no interstitial for \"{}\" now", placement);
  // Callers continue from onClosed, so it has to run when nothing is shown as well. The check is
  // needed because calling an empty std::function throws.
  if (onClosed) onClosed();
}

void BridgeController::ShowInterIdle() {
  if (MaxController* max = Max()) {
    // The callback may outlive the bridge, so it holds a Ref and checks it instead of capturing
    // this. When it runs, the first-of-launch exemption is used up for ordinary interstitials too.
    max->ShowInterstitial(kIdlePlacement, [self = Ref<BridgeController>(this)] {
      if (BridgeController* bridge = self.Get()) bridge->startShow_ = true;
    });
  }
  // Both timers restart even when the adapter is missing, so an idle attempt also pushes back the
  // next paced interstitial.
  lastTimeShowAdIngame_ = lastTimeShowAd_ = GameClock();
}

void BridgeController::Update() { UpdateIdleAd(); }

void BridgeController::UpdateIdleAd() {
  if (!CanShowAdsIngame() || !CanShowAds()) return;
  const double now = GameClock();
  // A press or a release counts as activity and restarts the idle time. Holding a finger still
  // does not.
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) lastTimeShowAdIngame_ = now;
  if (!isLoadGameSuccess) return;
  // Runs once, on the first pass after the game has loaded, so time spent loading does not count
  // as idle. With the default 40 s and this pass at 12, an untouched game asks for its first idle
  // advert at 52.
  if (!adsingame_) {
    adsingame_ = true;
    lastTimeShowAdIngame_ = now;
  }
  if (now - lastTimeShowAdIngame_ >= TimeShowAdsIngame()) {
    lastTimeShowAdIngame_ = now;
    ShowInterIdle();
  }
}

// --- Rewarded, banner, native ----------------------------------------------------------

void BridgeController::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                    std::function<void()> onFailed) {
  if (MaxController* max = Max()) {
    max->ShowRewarded(placement, std::move(onRewarded), std::move(onFailed));
  } else {
    log::Debug("ads: no advert adapter; no rewarded advert for \"{}\"", placement);
  }
}

bool BridgeController::IsRewardReady() const {
  const MaxController* max = Max();
  return max != nullptr && max->IsRewardVideoAvailable();
}

void BridgeController::ShowBanner() {
  // With adverts off, a request to show acts as a request to hide, which also clears canShowBanner
  // and takes down a banner already up.
  if (!CanShowAds()) {
    HideBanner();
    return;
  }
  // The wish is recorded before the adapter is asked and even when there is none, so canShowBanner
  // says what game code wants and not what is on screen.
  canShowBanner = true;
  if (MaxController* max = Max()) max->ShowBanner();
}

void BridgeController::HideBanner() {
  canShowBanner = false;
  if (MaxController* max = Max()) max->HideBanner();
  log::Debug("=====Banner Hide success!=====");
}

void BridgeController::LoadNative(int id) { log::Debug("NATIVE -----x- load{}", id); }
void BridgeController::ShowNative() { log::Debug("NATIVE -----x- show"); }
void BridgeController::HideNative() { log::Debug("NATIVE -----x- hide"); }

}  // namespace bf
