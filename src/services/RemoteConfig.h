#pragma once
// Starts the remote configuration service, fetches its values once per
// launch (never from a cache), activates them and then reads the advert
// pacing values into the settings store. One per world: it offers itself as a
// world service while it lives; a second copy destroys its scene object.
//
// It also listens to the push-messaging service, which only logs what comes.
// Nothing here ever quits the game. Missing services, a failed, throttled or
// pending fetch, or one that does not answer within "fetchLimitSeconds" (the
// "remoteConfig" section of assets/Settings/services.json, real time) are
// logged, and the game plays on with the settings stored by earlier launches
// (their defaults on the first). Once the services answer as available, the
// bridge's isCheckFirebase is set, which releases the boot's and the clock's
// waits; the start-up counts as done once the fetch has been settled that way
// or applied. It is also the world's RemoteConfigSource while it lives.
// Analytics collection and its user id wait for the player's consent
// instead (TrackingConsent), which the advert network's start-up settles.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/RemoteConfigSource.h"

namespace bf {

class RemoteConfig : public Component, public RemoteConfigSource {
 public:
  // Put in front of every key asked for.
  static constexpr const char* platform = "android_";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The services' start-up check, unavailable until it has answered.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  // The start-up has settled (see above); the boot and the clock wait for it.
  bool isStartUpDone() const { return startUpDone_; }
  // The active value of `key` (without the prefix); empty when the service is missing.
  RemoteValue GetConfigValue(const std::string& key) const;
  // RemoteConfigSource: the active text of the whole key (prefix included); none when empty or missing.
  std::optional<std::string> Value(const std::string& key) const override;

 private:
  Routine StartUp();
  Routine FetchDataAsync();
  // Listens for the push service's registration token and messages (logged only).
  void InitialFirebaseMessage();
  // Logs the fetch's outcome and, after a successful one, activates and reads the values.
  Routine FetchComplete(std::shared_ptr<const RemoteTask> fetchTask);
  void FinishStartUp();
  RemoteConfigService* Service() const;
  double FetchLimitSeconds() const;

  bool startUpDone_ = false;
};

}  // namespace bf
