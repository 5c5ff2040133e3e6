#pragma once
// What the clock needs of the services bridge, which offers it as a world
// service (world.ProvideService<ClockBridge>). A world without one counts as
// ready, with diagnostics off, and keeps the retention day in a debug line only.
#include <string>

namespace bf {

class ClockBridge {
 public:
  virtual ~ClockBridge() = default;
  // The analytics and remote-configuration services have started; the day
  // rollover waits for it so their first reports carry the new day.
  virtual bool IsServicesReady() const = 0;
  // The bridge's diagnostics flag `_isDeviceTest`: the clock's diagnostic lines are written while it is set.
  virtual bool IsDeviceTest() const = 0;
  // Records the days since the first launch as an analytics user property.
  virtual void SetPropertyRetendDay(const std::string& days) = 0;
};

}  // namespace bf
