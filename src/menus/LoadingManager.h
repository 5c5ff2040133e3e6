#pragma once
// The boot loader of the boot scene: a progress bar and a percentage label
// while the game scene loads in the background with its activation held
// back, until the services are up; it may show the launch app-open advert,
// then shows the banner and lets the game scene take over.
//
// It does not start by itself: the ad adapter calls LoadScene once the ad
// network is ready (as the world's BootLoader). Boot never hangs on it: if
// no one has called LoadScene adNetworkWaitSeconds after the loader's first
// frame, it starts anyway (adverts then come later or not at all), and each
// wait for a service gives up after serviceWaitSeconds with a log line. The
// sequence runs once. Ticks are 0.01 s of game time; the limits are real time.
#include <memory>

#include "platform/core/Component.h"
#include "services/BootLoader.h"

namespace bf {

class BridgeController;
class Label;
class Picture;
class SceneLoad;

class LoadingManager : public Component, public BootLoader {
 public:
  static constexpr int kGameScene = 1;
  static constexpr const char* kAppOpenPlacement = "opengame_aoa";

  struct Settings {
    Ref<Picture> loadingImg;  // the bar (its fill amount)
    Ref<Label> textProcess;   // the percentage
    float adNetworkWaitSeconds = 15.0f;
    float serviceWaitSeconds = 10.0f;
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadScene() override;

  // The boot has started (LoadScene ran) / has released the game scene.
  bool started() const { return started_; }
  bool released() const { return released_; }
  // The background load while the boot runs; none before.
  const std::shared_ptr<SceneLoad>& load() const { return load_; }

  // "37%": a share of 0..1 as a whole percentage, halves to the even neighbour.
  static std::string PercentText(float share);

 private:
  Routine WaitForLoadScene();
  Routine LoadSceneStart();
  Routine LoadAsyncGame(int scene);
  Routine WaitForServices(BridgeController* bridge);
  Routine ShowAppOpenAdvert();
  void Show(float bar, const std::string& label);
  BridgeController* Bridge() const;

  bool started_ = false;
  bool released_ = false;
  std::shared_ptr<SceneLoad> load_;
};

}  // namespace bf
