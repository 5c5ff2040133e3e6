/*
 * Supplies the world's clock service and its two implementations. Of returns the installed clock,
 * or installs a SystemDeviceClock on first use. That one reads the machine's time, while
 * PresetDeviceClock derives its local time from a stored base plus a counter driven by the world's
 * unscaled time.
 */
#include "platform/device/DeviceClock.h"

#include "platform/core/World.h"
#include "platform/device/Device.h"

namespace bf {

DeviceClock& DeviceClock::Of(World& world) {
  if (DeviceClock* clock = world.GetService<DeviceClock>()) return *clock;
  return Use(world, std::make_unique<SystemDeviceClock>());
}

DeviceClock& DeviceClock::Use(World& world, std::unique_ptr<DeviceClock> clock) {
  return *world.SetService<DeviceClock>(std::move(clock));
}

DateTime SystemDeviceClock::LocalNow() const {
  const Device::LocalTime now = Device::Now();
  return DateTime::Civil(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

int SystemDeviceClock::UtcOffsetMinutes() const { return Device::Now().utcOffsetMinutes; }

double SystemDeviceClock::RealtimeSinceStartup() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

PresetDeviceClock::PresetDeviceClock(DateTime localStart, int utcOffsetMinutes, const TimeState& worldTime)
    : utcOffsetMinutes_(utcOffsetMinutes), worldTime_(worldTime) {
  // Set in the body because RealtimeSinceStartup reads worldTime_ and passedSeconds_, both
  // declared after localAtZero_ and so not yet initialized when its own initializer would run.
  localAtZero_ = localStart - TimeSpan::FromSeconds(RealtimeSinceStartup());
}

DateTime PresetDeviceClock::LocalNow() const { return localAtZero_ + TimeSpan::FromSeconds(RealtimeSinceStartup()); }

double PresetDeviceClock::RealtimeSinceStartup() const { return worldTime_.unscaledTime + passedSeconds_; }

void PresetDeviceClock::SetLocal(DateTime local) {
  // Only the base moves, never the counter. With the counter at 30 s, setting 12:00:00 stores
  // 11:59:30, and at 40 s LocalNow reads 12:00:10.
  localAtZero_ = local - TimeSpan::FromSeconds(RealtimeSinceStartup());
}

}  // namespace bf
