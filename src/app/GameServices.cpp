/*
 * Creates the service objects one after another, remote configuration first. The online flag
 * decides whether host names may be resolved and whether cross promotion brings in an HttpClient.
 * The two places here that may need a client add one only when the world has none, so they share
 * it with each other and with the game clock.
 */
#include "app/GameServices.h"

#include "app/CommandLine.h"
#include "platform/core/Resources.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/LocalNotifications.h"
#include "platform/net/HostResolver.h"
#include "platform/net/HttpClient.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/CommunityController.h"
#include "services/CrossPromotionManager.h"
#include "services/InAppReviewManager.h"
#include "services/NotificationManager.h"
#include "services/RemoteConfig.h"
#include "services/SEManager.h"

namespace bf {

namespace {

void StartRemoteConfig(World& world, const LaunchOptions& options) {
  const std::string source =
      !options.remoteConfig.empty() ? options.remoteConfig : (world.resources().root() / "remote-config.json").string();
  HttpOptions http;
  // Empty when the settings section names no certificate file.
  http.caFile = ServiceSettings::Of(world).Section("remoteConfig").value("caFile", std::string());
  // A source on disk needs no client. This runs before the service is made, so an https source has
  // a client in the world by then.
  if (source.starts_with("https://") && world.GetSystem<HttpClient>() == nullptr) {
    world.AddSystem(std::make_unique<HttpClient>());
  }
  world.AddSystem(std::make_unique<RemoteConfigService>(world, source, std::move(http)));
  world.CreateGameObject("Remote Config")->AddComponent<RemoteConfig>();
}

}  // namespace

void StartGameServices(World& world, const LaunchOptions& options, bool online) {
  StartRemoteConfig(world, options);
  // The bridge makes the connectivity checker on its first frame; this only
  // decides what it may reach.
  if (!online) HostResolver::Use(world, std::make_shared<NoNetworkResolver>());

  GameObject* reminders = world.CreateGameObject("Notification Manager");
  // Both components are added before the object is switched on, so neither becomes active without
  // the other beside it.
  reminders->SetActive(false);
  reminders->AddComponent<LocalNotifications>();
  reminders->AddComponent<NotificationManager>();
  reminders->SetActive(true);

  GameObject* community = world.CreateGameObject("Community");
  community->AddComponent<CommunityController>();
  community->AddComponent<InAppReviewManager>();
  world.CreateGameObject("SE Manager")->AddComponent<SEManager>();
  // Its creatives are downloaded only when the launch may go online.
  if (online && world.GetSystem<HttpClient>() == nullptr) world.AddSystem(std::make_unique<HttpClient>());
  world.CreateGameObject("Cross Promotion")->AddComponent<CrossPromotionManager>();
}

}  // namespace bf
