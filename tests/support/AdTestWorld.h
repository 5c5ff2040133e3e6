#pragma once
// A world with a simulated advert network and the record of every
// notification it delivered, with the real time it arrived.
#include <cmath>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/World.h"

namespace bf::test {

// Quick adverts for tests: no wait to initialise, every load fills in 1 s.
inline AdNetworkSettings QuickAdSettings() {
  AdNetworkSettings s;
  s.initialiseSeconds = 0.0f;
  s.sources = {"Alpha", "Beta", "Gamma"};
  for (AdFormat f : {AdFormat::AppOpen, AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    AdFormatSettings& format = s.For(f);
    format.fillRate = 1.0f;
    format.loadSecondsMin = format.loadSecondsMax = 1.0f;
    format.revenueMin = 0.01;
    format.revenueMax = 0.02;
  }
  s.interstitial.showSeconds = 5.0f;
  s.interstitial.closeAfterSeconds = 3.0f;
  s.rewarded.showSeconds = 15.0f;
  s.appOpen.showSeconds = 4.0f;
  return s;
}

struct HeardNotification {
  AdNotification notification;
  double at = 0.0;  // the world's real time
};

class AdTestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit AdTestWorld(AdNetworkSettings settings = QuickAdSettings(), std::uint32_t seed = 7,
                       std::string assetRoot = {})
      : world(WorldOptions{seed, std::move(assetRoot)}), network(AdNetwork::Install(world, std::move(settings))) {
    network.Subscribe([this](const AdNotification& n) { heard.push_back({n, world.time().unscaledTime}); });
  }

  void Frame() { world.Tick(kFrame); }
  void Run(float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3));
    for (int i = 0; i < frames; ++i) Frame();
  }
  void Initialise() {
    network.Initialise("test-key");
    Frame();
  }
  // Loads the unit and runs until its load has answered.
  void Load(AdFormat format, const std::string& unit) {
    network.Load(format, unit);
    Run(network.settings().For(format).loadSecondsMax + kFrame);
  }

  // Loads the unit, forgets what was heard so far and shows the advert.
  void LoadAndShow(AdFormat format, const std::string& unit, const std::string& placement) {
    Load(format, unit);
    heard.clear();
    network.Show(unit, placement);
  }

  std::vector<AdNotification::Kind> Kinds() const {
    std::vector<AdNotification::Kind> kinds;
    for (const auto& h : heard) kinds.push_back(h.notification.kind);
    return kinds;
  }
  int Count(AdNotification::Kind kind) const {
    int n = 0;
    for (const auto& h : heard) n += h.notification.kind == kind ? 1 : 0;
    return n;
  }
  const HeardNotification* Last(AdNotification::Kind kind) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
      if (it->notification.kind == kind) return &*it;
    }
    return nullptr;
  }

  World world;
  AdNetwork& network;
  std::vector<HeardNotification> heard;
};

}  // namespace bf::test
