/*
 * Installs the preset device clock if one was asked for, then creates MyTime, with online time off
 * whenever a clock was set.
 */
#include "app/GameClock.h"

#include "app/CommandLine.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "time/MyTime.h"

namespace bf {

void StartGameClock(World& world, const LaunchOptions& options, bool onlineTime) {
  if (options.clock) {
    const int offset = options.utcOffsetMinutes.value_or(Device::Now().utcOffsetMinutes);
    DeviceClock::Use(world, std::make_unique<PresetDeviceClock>(*options.clock, offset, world.time()));
  }
  // A set clock is the time asked for: online time would put it back.
  const bool online = onlineTime && !options.clock;
  if (online) world.AddSystem(std::make_unique<HttpClient>());
  GameObject* object = world.CreateGameObject("MyTime");
  // MyTime gets its online flag and its trust in a set clock while inactive, so both are in place
  // before the object is switched on.
  object->SetActive(false);
  MyTime* clock = object->AddComponent<MyTime>();
  clock->isAllowGetTimeOnline = online;
  if (options.clock) clock->TrustSetClock();
  object->SetActive(true);
}

}  // namespace bf
