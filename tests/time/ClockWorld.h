#pragma once
// A world for clock tests: a device clock set to a chosen local time and zone,
// a stand-in services bridge, and MyTime launched on demand. Frames are 1/60 s
// of real time; time in the background passes with Background().
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/settings/SettingsStore.h"
#include "time/ClockBridge.h"
#include "time/MyTime.h"

namespace bf::test {

class StandInBridge : public ClockBridge {
 public:
  bool IsServicesReady() const override { return ready; }
  bool IsDeviceTest() const override { return deviceTest; }
  void SetPropertyRetendDay(const std::string& days) override { retentionDays.push_back(days); }

  bool ready = true;
  bool deviceTest = false;
  std::vector<std::string> retentionDays;
};

class ClockWorld {
 public:
  // The device shows `local`, `utcOffsetMinutes` east of UTC. A `clockSettings`
  // object replaces the shipped "clock" settings.
  explicit ClockWorld(DateTime local, int utcOffsetMinutes = 7 * 60,
                      nlohmann::json clockSettings = nlohmann::json());

  // Creates the clock and runs its first frame.
  MyTime& Launch(bool online = false);
  // The game closes and starts again with the device showing `local`.
  MyTime& Relaunch(DateTime local, bool online = false);
  void Run(double seconds);
  // Runs frames (pausing a moment between them, so a local server can answer)
  // until `done` holds; false when it still does not after `seconds` of frames.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  // The game goes to the background for `seconds` and comes back.
  void Background(double seconds);

  StandInBridge bridge;
  World world;
  PresetDeviceClock* device = nullptr;
  SettingsStore* store = nullptr;
  MyTime* clock = nullptr;
};

}  // namespace bf::test
