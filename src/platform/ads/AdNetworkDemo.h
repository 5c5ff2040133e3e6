#pragma once
// Drives the simulated advert network in the demo scene (assets/Demo/ads.json)
// the way a game would: initialises it, keeps a banner at the bottom edge,
// shows one interstitial as soon as it has loaded and then carries on, and
// reports every notification on a label and in the log ("ad demo: ...").
#include <string>

#include "platform/ads/AdNotification.h"
#include "platform/core/Component.h"

namespace bf {

class Label;

class AdNetworkDemo : public Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Settings resource of the network; empty for the game's own.
  std::string settings_;
  std::string sdkKey_ = "demo";
  std::string interstitialUnit_ = "demo-interstitial";
  std::string bannerUnit_ = "demo-banner";
  float retrySeconds_ = 1.0f;  // after a failed interstitial load
  Ref<Label> status_;

 private:
  void OnNotification(const AdNotification& notification);
  void LoadInterstitial();
  int subscription_ = 0;
  bool interstitialShown_ = false;
};

}  // namespace bf
