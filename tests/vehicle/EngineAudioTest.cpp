/*
 * Checks how a speed becomes engine pitch, first on a lone engine fed by hand, then on a vehicle
 * whose bodies move at known speeds. The vehicle fixture gives each possible source its own speed
 * (5 and 10 for the wheels, 15 for the move body), so the value in _engineAudioSound tells which
 * source was chosen. The tests break wheels or switch a setting, step the physics and then read
 * the result.
 */
#include <gtest/gtest.h>

#include "VehicleRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "vehicle/EngineAudio.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicalWheel.h"

namespace bf::test {
namespace {

class EngineAudioTest : public VehicleRig {
 protected:
  EngineAudio* MakeEngine(Transform* parent) {
    GameObject* object = world.CreateGameObject("Engine", parent);
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* engine = object->AddComponent<EngineAudio>();
    engine->_Pitch = 0.8f;
    engine->_MaxPitch = 2.0f;
    return engine;
  }
};

TEST_F(EngineAudioTest, SpeedMapsLinearlyToPitchUpToTwentyUnitsPerSecond) {
  EngineAudio* engine = MakeEngine(nullptr);
  // Pitch is 0.8 + 1.2 x speed / 20, so 5 gives 0.8 + 0.3 = 1.1. Below 0 it stays at 0.8 and above
  // 20 at 2.0.
  const struct {
    float speed, pitch;
  } cases[] = {{-1.0f, 0.8f}, {-30.0f, 0.8f}, {0.0f, 0.8f}, {5.0f, 1.1f}, {10.0f, 1.4f}, {20.0f, 2.0f}, {45.0f, 2.0f}};
  for (const auto& c : cases) {
    engine->SetValue(c.speed);
    EXPECT_FLOAT_EQ(engine->Value(), c.pitch) << "speed " << c.speed;
  }
}

TEST_F(EngineAudioTest, SourcePitchFollowsTheTimeScale) {
  EngineAudio* engine = MakeEngine(nullptr);
  Step();
  engine->SetValue(10.0f);
  Step();
  EXPECT_FLOAT_EQ(engine->_AudioSource->pitch, 1.4f);
  Time::SetTimeScale(0.2f);
  // One plain frame is enough to apply 1.4 x 0.2 = 0.28; Step would keep running frames until a
  // physics step came due, which slowed time delays.
  world.Tick(kStep);
  EXPECT_FLOAT_EQ(engine->_AudioSource->pitch, 0.28f);
}

// Two driven wheels on separate carriers so each can have its own speed.
class EngineSoundTest : public EngineAudioTest {
 protected:
  void SetUp() override {
    // No gravity and no move force, so the speeds given at the end of the setup hold within the
    // tolerances of the tests.
    NoGravity();
    vehicle = MakeVehicle(Vec3(0.0f), 4.0f);
    vehicle->settings._MoveForce = Vec2(0.0f);
    vehicle->settings._Speed = 4.0f;
    vehicle->settings._MaxTorque = 1.0f;
    vehicle->settings._engineAudio = MakeEngine(&vehicle->transform());
    GameObject* slowCarrier = MakeBox("SlowCarrier", &vehicle->transform(), Vec3(0, 10, 0), Vec3(0.4f), 5.0f, true);
    GameObject* fastCarrier = MakeBox("FastCarrier", &vehicle->transform(), Vec3(0, 20, 0), Vec3(0.4f), 5.0f, true);
    // The undriven wheel comes first in the scene; the sort puts the driven one first.
    idle = MakeWheel("Idle", &vehicle->transform(), *slowCarrier, Vec3(0, 10, 0), 0.3f, 1.0f, 0.0f, 1e9f);
    driven = MakeWheel("Driven", &vehicle->transform(), *fastCarrier, Vec3(0, 20, 0), 0.3f, 1.0f, 1.0f, 1e9f);
    Step();
    vehicle->AddForce(1.0f);
    vehicle->settings._MoveBody->SetVelocity(Vec3(15.0f, 0, 0));
    slowCarrier->GetComponent<Rigidbody>()->SetVelocity(Vec3(5.0f, 0, 0));
    fastCarrier->GetComponent<Rigidbody>()->SetVelocity(Vec3(10.0f, 0, 0));
  }

  Vehicle* vehicle = nullptr;
  VehicalWheel* idle = nullptr;
  VehicalWheel* driven = nullptr;
};

TEST_F(EngineSoundTest, FollowsTheFastestDrivenWheelThenTheRestThenStandstill) {
  Step(3);
  EXPECT_NEAR(vehicle->_engineAudioSound, 10.0f, 0.05f);
  EXPECT_NEAR(vehicle->settings._engineAudio->Value(), 1.4f, 0.01f);

  // Setting the flag takes the wheel out of the choice without tearing its joint.
  driven->_IsBroken = true;
  Step(3);
  EXPECT_NEAR(vehicle->_engineAudioSound, 5.0f, 0.05f) << "the remaining wheel";

  idle->_IsBroken = true;
  Step(3);
  EXPECT_TRUE(vehicle->_engineBroken);
  // A speed below zero maps to the base pitch, as in the table of the first test.
  EXPECT_FLOAT_EQ(vehicle->_engineAudioSound, -1.0f);
  EXPECT_FLOAT_EQ(vehicle->settings._engineAudio->Value(), 0.8f) << "standstill pitch";
}

TEST_F(EngineSoundTest, WithAllWheelsGoneTheMoveBodyCanCarryTheNote) {
  vehicle->settings._isUseMoveBodyEngine = true;
  driven->_IsBroken = true;
  idle->_IsBroken = true;
  Step(4);
  EXPECT_NEAR(vehicle->_engineAudioSound, 15.0f, 0.05f);
  // 15 / 20 = 0.75 of the 1.2 range, so 0.8 + 0.9 = 1.7.
  EXPECT_NEAR(vehicle->settings._engineAudio->Value(), 0.8f + 0.75f * 1.2f, 0.01f);
}

TEST_F(EngineSoundTest, SoundOffLeavesTheEngineAlone) {
  Settings().SetFloat("Sound", -1.0f);
  const float sourcePitch = vehicle->settings._engineAudio->_AudioSource->pitch;
  Step(4);
  // 0, and not 10 or -1, shows that no source was chosen at all, neither a wheel nor the fallback
  // for a broken engine.
  EXPECT_FLOAT_EQ(vehicle->_engineAudioSound, 0.0f) << "no engine update runs";
  EXPECT_FLOAT_EQ(vehicle->settings._engineAudio->Value(), 0.8f);
  EXPECT_FLOAT_EQ(vehicle->settings._engineAudio->_AudioSource->pitch, sourcePitch);
}

TEST_F(EngineSoundTest, TheShowcaseVehicleIsSilent) {
  run.showcase = true;
  Step(4);
  // The wheels still move at 5 and 10, so the 0 comes from the showcase flag and not from standing
  // still.
  EXPECT_FLOAT_EQ(vehicle->_engineAudioSound, 0.0f);
}

}  // namespace
}  // namespace bf::test
