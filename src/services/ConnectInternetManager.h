#pragma once
// Decides whether the device is online: the wi-fi state, and whether any of
// the clock's host names resolves (HostProbe, off the main thread; the result
// is taken on the main thread). isOnline gates app-open adverts. The first
// check runs 0.18 s after creation; while offline it is repeated every
// "recheckSeconds" of real time; a return to the game while the game scene
// is up checks again. The bridge makes it at start-up. One per world, offered
// as a world service (and as the world's Connectivity); a second copy
// destroys itself.
//
// Its numbers are the "connectivity" section of assets/Settings/services.json:
//   { "attempts": 10, "giveUpSeconds": 5, "overallLimitSeconds": 6, "recheckSeconds": 15 }
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/device/WifiState.h"
#include "services/Connectivity.h"
#include "services/HostProbe.h"

namespace bf {

class ConnectInternetManager : public Component, public Connectivity {
 public:

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Starts a check (unless one is running): a pending repeat is cancelled.
  void Check();
  // The platform's wi-fi state, 0 to 4; 1 (disabled) when it cannot be read.
  int DeviceWifiAndroidRequest();
  int getAPI_Level() const;

  bool isFirst = false;   // a check has been started
  bool isOnline = false;  // the last finished check's answer
  bool IsOnline() const override { return isOnline; }
  std::function<void()> onConnectInternet;
  std::function<void()> onDisconnectInternet;
  // A check has finished since creation.
  bool hasAnswered() const { return answered_; }

 private:
  Routine CheckAfterRealSeconds(double seconds, bool onlyIfNoneRan);
  void Publish(const ProbeResult& result);
  ProbeSettings Probing() const;
  double RecheckSeconds() const;

  std::unique_ptr<HostProbe> probe_;
  int wifiStatus_ = static_cast<int>(WifiStatus::WIFI_STATE_DISABLED);
  RoutineHandle repeat_;
  bool answered_ = false;
};

}  // namespace bf
