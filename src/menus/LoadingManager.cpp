/*
 * Loads the game scene behind the loading screen and holds it back until the start-up services
 * have come up or run out of time. Start arms a timer that calls LoadScene if nothing else has
 * done so first, and started_ lets only one of those calls through. LoadAsyncGame then runs the
 * whole sequence: progress display, services, an optional app-open advert, the banner and finally
 * the activation of the scene. Missing services delay the start but do not stop it; a failed scene
 * load does.
 */
#include "menus/LoadingManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/window/Screen.h"
#include "services/BridgeController.h"
#include "services/BridgeKeys.h"
#include "services/Connectivity.h"
#include "services/MaxController.h"
#include "services/RemoteConfigSource.h"

namespace bf {

namespace {

const bool kRegistered =
    ComponentRegistrar<LoadingManager>("LoadingManager")
        .Field("loadingImg", &LoadingManager::settings, &LoadingManager::Settings::loadingImg)
        .Field("textProcess", &LoadingManager::settings, &LoadingManager::Settings::textProcess)
        .Field("adNetworkWaitSeconds", &LoadingManager::settings, &LoadingManager::Settings::adNetworkWaitSeconds)
        .Field("serviceWaitSeconds", &LoadingManager::settings, &LoadingManager::Settings::serviceWaitSeconds)
        .Register();

constexpr float kTick = 0.01f;  // game seconds
constexpr float kStartDelay = 1.0f;
constexpr float kFakeTargetMin = 0.08f;
constexpr float kFakeTargetMax = 0.58f;
constexpr int kFakeSteps = 100;
constexpr float kHeldProgress = 0.9f;
constexpr int kAppOpenChecks = 600;
constexpr int kFinishSteps = 10;
constexpr float kFinishFrom = 0.99f;
constexpr float kFinishSpan = 0.00999999f;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string LoadingManager::PercentText(float share) {
  // nearbyint rounds halves to the even neighbour.
  return std::to_string(static_cast<int>(std::nearbyint(share * 100.0f))) + "%";
}

BridgeController* LoadingManager::Bridge() const { return world().GetService<BridgeController>(); }

void LoadingManager::Awake() {
  // The first instance keeps the role. A later one removes only its own component and registers
  // nothing.
  if (const LoadingManager* first = world().GetService<LoadingManager>(); first != nullptr && first != this) {
    world().Destroy(this);
    return;
  }
  world().ProvideService<LoadingManager>(this);
  world().ProvideService<BootLoader>(this);
}

void LoadingManager::OnDestroy() {
  world().WithdrawService<LoadingManager>(this);
  world().WithdrawService<BootLoader>(this);
}

void LoadingManager::Start() {
  // An instance that is not the registered one must not start a second timer or reset the bar.
  if (world().GetService<LoadingManager>() != this) return;
  Screen::NeverSleep();
  Screen::SetTargetFrameRate(60);
  Show(0.0f, "0%");
  StartRoutine(WaitForLoadScene());
}

void LoadingManager::Show(float bar, const std::string& label) {
  if (Picture* picture = settings.loadingImg.Get()) picture->SetFillAmount(bar);
  if (Label* text = settings.textProcess.Get()) text->SetText(label);
}

Routine LoadingManager::WaitForLoadScene() {
  // Measured in real seconds, so a changed game time scale does not stretch the wait.
  co_await WaitRealSeconds(settings.adNetworkWaitSeconds);
  if (started_) co_return;
  log::Warn("boot: the ad network has not reported ready within {} s; the game loads without waiting for it",
            settings.adNetworkWaitSeconds);
  LoadScene();
}

void LoadingManager::LoadScene() {
  if (started_) return;
  // Set before the routine starts, so a second call during the start delay finds it and returns.
  started_ = true;
  StartRoutine(LoadSceneStart());
}

Routine LoadingManager::LoadSceneStart() {
  co_await WaitSeconds(kStartDelay);
  StartRoutine(LoadAsyncGame(kGameScene));
}

Routine LoadingManager::LoadAsyncGame(int scene) {
  Show(0.0f, "0%");
  load_ = SceneManager::Of(world()).LoadSceneAsync(scene);
  // Activation stays off until the last line of this routine; otherwise the new scene could take
  // over while services or the advert are still pending.
  load_->allowSceneActivation = false;
  const float fakeTarget = world().Rng().Range(kFakeTargetMin, kFakeTargetMax);
  for (int i = 0; i <= kFakeSteps; ++i) {
    // With a target of 0.4, step 50 gives 0.5 * 0.4 = 0.2 and shows 20%; the last step lands on
    // the target itself.
    const float p = std::min(1.0f, static_cast<float>(i) * 0.01f) * fakeTarget;
    Show(p, PercentText(p));
    co_await WaitSeconds(kTick);
  }
  while (!load_->isDone() && load_->progress() < kHeldProgress) {
    Show(load_->progress(), PercentText(load_->progress()));
    co_await NextFrame();
  }
  if (load_->failed()) {
    log::Error("boot: the game scene cannot be loaded; the game stays on the loading screen");
    co_return;
  }
  Show(kHeldProgress, "100%");

  BridgeController* bridge = Bridge();
  if (bridge == nullptr) log::Warn("boot: no services bridge; the game starts without services");
  if (bridge) co_await WaitFor(StartRoutine(WaitForServices(bridge)));

  // Looked up only after the service wait, because the checker may have appeared during it. A
  // missing checker counts as offline, which skips the advert.
  const Connectivity* connectivity = world().GetService<Connectivity>();
  const bool online = connectivity != nullptr && connectivity->IsOnline();
  log::Info("isOnline: {}", TrueFalse(online));
  if (online && bridge) {
    if (bridge->_isDeviceTest) log::Debug("ShowADSAOA: {}", TrueFalse(bridge->CanShowAOA()));
    const int launches = ::bf::Settings().GetInt(keys::kAmountOpen, 0);
    // If CountShowAOA is 3, a stored launch count of 2 shows no advert and 3 does, provided
    // CanShowAOA agrees.
    if (launches >= bridge->CountShowAOA() && bridge->CanShowAOA()) {
      co_await WaitFor(StartRoutine(ShowAppOpenAdvert()));
    }
  }

  for (int i = 0; i < kFinishSteps; ++i) {
    Show(kFinishFrom + kFinishSpan * std::min(1.0f, static_cast<float>(i) * 0.01f), "100%");
    co_await WaitSeconds(kTick);
  }
  // The bridge is fetched again because it may have gone away during the waits above.
  if (BridgeController* b = Bridge()) b->ShowBanner();
  log::Info("Active!");
  released_ = true;
  load_->allowSceneActivation = true;
}

Routine LoadingManager::WaitForServices(BridgeController* bridge) {
  // The bridge can be destroyed while this routine is suspended. Each condition below treats a
  // lost bridge as ready, so the wait ends early instead of running to its deadline.
  const Ref<BridgeController> self(bridge);
  struct Wait {
    const char* what;
    std::function<bool()> ready;
  };
  const Wait waits[] = {
      {"the connectivity checker",
       [this, self] {
         return world().GetService<Connectivity>() != nullptr || !self || self->connectivityUnavailable();
       }},
      {"the remote configuration",
       [this, self] {
         return world().GetService<RemoteConfigSource>() != nullptr || !self || self->remoteConfigUnavailable();
       }},
      {"the analytics start-up", [self] { return !self || self->IsServicesReady(); }},
  };
  for (const Wait& wait : waits) {
    if (wait.ready()) continue;
    // Each service gets its own deadline in real time, and they are awaited in turn: with a limit
    // of 5 s the three can take about 15 s together.
    const double deadline = world().time().unscaledTime + settings.serviceWaitSeconds;
    co_await WaitUntil([this, &wait, deadline] { return wait.ready() || world().time().unscaledTime >= deadline; });
    if (!wait.ready()) {
      log::Warn("boot: {} did not come up within {} s; the game goes on without it", wait.what,
                settings.serviceWaitSeconds);
    }
  }
}

Routine LoadingManager::ShowAppOpenAdvert() {
  // The adapter is looked up afresh on each use, as it may appear late or vanish between two
  // checks.
  const auto adapter = [this] {
    const BridgeController* bridge = Bridge();
    return bridge ? bridge->Max() : nullptr;
  };
  if (adapter() == nullptr) {
    const double deadline = world().time().unscaledTime + settings.serviceWaitSeconds;
    co_await WaitUntil([&] { return adapter() != nullptr || world().time().unscaledTime >= deadline; });
  }
  // The 600 checks of 0.01 s give the advert at least 6 game seconds to load. The routine ends
  // right after requesting the display and does not itself wait for the advert to close.
  for (int check = 0; check < kAppOpenChecks; ++check) {
    MaxController* max = adapter();
    if (max && max->isDoneRequest()) {
      max->ShowAppOpenAd(kAppOpenPlacement);
      co_return;
    }
    co_await WaitSeconds(kTick);
  }
  log::Info("TIME OUT!");
}

}  // namespace bf
