#pragma once
// The boot scene's service object in a test world: the bridge with its
// analytics wrapper and its ad adapter on a simulated advert network with
// quick adverts (AdTestWorld), ad units from the given "ads" settings. The
// remote configuration and the connectivity checker are not in this build;
// UpServices stands in for both, so app-open adverts can be tried.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ServiceSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/settings/SettingsStore.h"
#include "services/AnalyticsManager.h"
#include "services/BridgeController.h"
#include "services/Connectivity.h"
#include "services/MaxController.h"
#include "services/RemoteConfigSource.h"
#include "support/AdTestWorld.h"

namespace bf::test {

inline nlohmann::json TestAdUnits() {
  return {{"sdkKey", "test-sdk-key"},           {"appOpenAdUnitId", "aoa-unit"},
          {"bannerAdUnitId", "banner-unit"},    {"interstitialAdUnitId", "inter-unit"},
          {"rewardedAdUnitId", "reward-unit"},  {"adPlatform", "Test Platform"},
          {"mediationPlatform", "Test Mediation"}};
}

class AdvertServices {
 public:
  explicit AdvertServices(AdNetworkSettings network = QuickAdSettings(), nlohmann::json units = TestAdUnits())
      : ads(std::move(network)) {
    ads.world.AddSystem(std::make_unique<InputSystem>(ads.world));
    ads.world.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"ads", std::move(units)}}));
    GameObject* services = ads.world.CreateGameObject("Services");
    services->SetActive(false);  // wired before anything wakes, as scene data would be
    auto* analytics = services->AddComponent<AnalyticsManager>();
    max = services->AddComponent<MaxController>();
    bridge = services->AddComponent<BridgeController>();
    bridge->settings.analytics = analytics;
    bridge->settings.Max = max;
    services->SetActive(true);
    Run(0.1f);  // the network initialises and the first loads start
  }

  World& world() { return ads.world; }
  AdNetwork& network() { return ads.network; }
  void Run(float seconds) { ads.Run(seconds); }
  void Frame() { ads.Frame(); }
  SettingsStore& store() { return Settings(); }

  // The names of the events sent so far, oldest first.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const AnalyticsRecord& r : AnalyticsService::Of(ads.world).records()) {
      if (r.kind == AnalyticsRecord::Kind::Event) names.push_back(r.name);
    }
    return names;
  }
  // What is on screen now; none when nothing full-screen is.
  std::optional<AdFormat> Showing() const {
    const AdImpression* shown = ads.network.showing();
    return shown ? std::optional<AdFormat>(shown->ad.format) : std::nullopt;
  }

  // Remote configuration and connectivity as they would be once up (online).
  struct UpServices : RemoteConfigSource, Connectivity {
    std::optional<std::string> Value(const std::string&) const override { return std::nullopt; }
    bool IsOnline() const override { return online; }
    bool online = true;
  };
  void ProvideUpServices() {
    world().ProvideService<RemoteConfigSource>(&up);
    world().ProvideService<Connectivity>(&up);
    bridge->isCheckFirebase = true;
  }

  AdTestWorld ads;
  UpServices up;
  MaxController* max = nullptr;
  BridgeController* bridge = nullptr;
};

}  // namespace bf::test
