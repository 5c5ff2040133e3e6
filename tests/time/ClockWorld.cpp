/*
 * Sets up the device clock, settings and bridge in the constructor, so they are in place before
 * Launch creates MyTime. Time then moves in two ways: by world frames, or by the device clock
 * alone while the world is paused.
 */
#include "time/ClockWorld.h"

#include <chrono>
#include <thread>

#include "platform/core/ServiceSettings.h"
#include "platform/net/HttpClient.h"

namespace bf::test {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

ClockWorld::ClockWorld(DateTime local, int utcOffsetMinutes, nlohmann::json clockSettings) {
  auto preset = std::make_unique<PresetDeviceClock>(local, utcOffsetMinutes, world.time());
  // Taken before ownership moves on, for tests that change the device's time later.
  device = preset.get();
  DeviceClock::Use(world, std::move(preset));
  store = world.SetService<SettingsStore>(SettingsStore::InMemory());
  world.ProvideService<ClockBridge>(&bridge);
  if (clockSettings.is_object()) {
    world.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"clock", std::move(clockSettings)}}));
  }
}

MyTime& ClockWorld::Launch(bool online) {
  if (online && world.GetSystem<HttpClient>() == nullptr) world.AddSystem(std::make_unique<HttpClient>());
  GameObject* object = world.CreateGameObject("MyTime");
  // Kept inactive until the online choice is set, so the clock is not active with the wrong one.
  object->SetActive(false);
  clock = object->AddComponent<MyTime>();
  clock->isAllowGetTimeOnline = online;
  object->SetActive(true);
  world.Tick(kFrame);
  return *clock;
}

MyTime& ClockWorld::Relaunch(DateTime local, bool online) {
  world.Destroy(&clock->gameObject());
  world.Tick(kFrame);
  device->SetLocal(local);
  return Launch(online);
}

void ClockWorld::Run(double seconds) {
  // The margin keeps a rounding remainder from adding a frame: Run(1.0) gives 60.
  for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.Tick(kFrame);
}

bool ClockWorld::RunUntil(const std::function<bool()>& done, double seconds) {
  for (double t = 0.0; t < seconds; t += kFrame) {
    if (done()) return true;
    world.Tick(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The last frame may have brought it about.
  return done();
}

void ClockWorld::Background(double seconds) {
  world.SetPaused(true);
  device->PassTime(seconds);
  world.SetPaused(false);
}

}  // namespace bf::test
