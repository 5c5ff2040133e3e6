/*
 * Drives a vehicle from its launch on. Start links the parts to this vehicle, and AddForce later
 * sets _IsStart, which both the drive force and the engine note wait for. From then on FixedUpdate
 * ramps the drive force with abc and _amount, while Update derives a speed for EngineAudio from
 * the wheels that AddForce collected in _torquedWheels. VehiclePart::OnJointBreak only marks a
 * part as broken; the wheel checks here poll that flag.
 */
#include "vehicle/Vehicle.h"

#include <algorithm>

#include "game/PlayerSwitches.h"
#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "profile/MissionGoal.h"
#include "vehicle/EngineAudio.h"
#include "vehicle/VehicalWheel.h"
#include "vehicle/VehiclePart.h"

namespace bf {

namespace {

// The drive ramp of a vehicle whose _Frame is not positive, physics steps.
constexpr float kDefaultRampSteps = 10.0f;
// The launch push lasts this many physics steps.
constexpr int kLaunchPushSteps = 10;
// Every launched vehicle ends up driving at no less than this share of _MoveForce.
constexpr float kMinDriveAmount = 0.8f;
// Speed-up pushes use a third of the drive force.
constexpr float kSpeedUpShare = 1.0f / 3.0f;
// Wheel motors get a quarter of _MaxTorque at an empty bar, all of it at a full one.
constexpr float kIdleTorqueShare = 0.25f;
constexpr float kBarTorqueShare = 0.75f;
constexpr float kMotorJitterMin = 0.9f;
constexpr float kMotorJitterMax = 1.1f;

// Negative for a wheel driven forward, since SetMotor stores -60 x speed; a wheel without a hinge
// counts as 0.
float MotorTargetVelocity(const VehicalWheel& wheel) {
  HingeJoint* hinge = wheel._hingeJoint.Get();
  return hinge != nullptr ? hinge->motor().targetVelocity : 0.0f;
}

}  // namespace

void Vehicle::Start() {
  if (!(settings._Frame > 0.0f)) {
    log::Warn("Vehicle '{}': _Frame {} is not positive, using {}", name(), settings._Frame, kDefaultRampSteps);
  }
  for (VehiclePart* part : gameObject().GetComponentsInChildren<VehiclePart>(true)) {
    _AllPart.emplace_back(part);
    // The back link gives the part its catalogue id, its crash particles and the break counter.
    part->_vehicle = this;
  }
}

void Vehicle::AddForce(float amount) {
  _IsStart = true;
  _amount = amount;
  // A fuller bar starts further up the ramp: with 10 steps, a full bar starts at 2 and a half bar
  // at 1.
  abc = RampSteps() / 5.0f * amount;

  for (const auto& part : _AllPart) {
    if (!part) continue;
    // The part fills _rigidbody in its own Start, which may not have run yet, so the body is
    // looked up directly in that case. A body left kinematic would not respond to the forces
    // below.
    Rigidbody* body = part->_rigidbody ? part->_rigidbody.Get() : part->GetComponent<Rigidbody>();
    if (body != nullptr) body->SetIsKinematic(false);
  }

  if (settings._pushBody) {
    const Vec3 push(settings._PushBodyForce.x * _amount, settings._PushBodyForce.y * _amount, 0.0f);
    StartRoutine(_PushForce(push, kLaunchPushSteps, 0.0f));
  }

  // The torque share grows with the bar: 0.5 gives 0.25 + 0.5 * 0.75 = 0.625 of _MaxTorque before
  // jitter. Only this share is clamped; _amount keeps the value as passed.
  const float bar = Clamp01(amount);
  for (VehicalWheel* wheel : gameObject().GetComponentsInChildren<VehicalWheel>()) {
    _torquedWheels.emplace_back(wheel);
    // Drawn anew for each wheel, so the wheels of one vehicle pull with slightly different
    // strength.
    const float jitter = Random::Range(kMotorJitterMin, kMotorJitterMax);
    wheel->SetMotor(jitter * (kIdleTorqueShare * settings._MaxTorque + bar * kBarTorqueShare * settings._MaxTorque),
                    settings._Speed);
  }
}

void Vehicle::PushForce(int frames, float delay) {
  if (PushForceecec) return;
  const Vec3 push(settings._MoveForce.x * kSpeedUpShare, settings._MoveForce.y * kSpeedUpShare, 0.0f);
  PushForceecec = StartRoutine(_PushForce(push, frames, delay));
}

Routine Vehicle::_PushForce(Vec3 force, int frames, float delay) {
  // The delay runs in real seconds, so slow motion does not stretch it; the push itself then
  // advances by physics steps.
  co_await WaitRealSeconds(delay);
  for (int i = 0; i < frames; ++i) {
    // Fetched again on each step, because the body may be gone after a wait.
    Rigidbody* body = settings._pushBody.Get();
    if (body == nullptr) break;
    // Fades linearly without reaching zero: 10 frames give 1.0, 0.9 and so on down to 0.1, in
    // total 5.5 times the force of one full step.
    const float share = 1.0f - static_cast<float>(i) / static_cast<float>(frames);
    body->AddForce(force * share, ForceMode::Force);
    co_await NextPhysicsStep();
  }
  PushForceecec = {};
}

float Vehicle::RampSteps() const { return settings._Frame > 0.0f ? settings._Frame : kDefaultRampSteps; }

bool Vehicle::CheckHaveWheel() const {
  return std::all_of(_torquedWheels.begin(), _torquedWheels.end(),
                     [](const Ref<VehicalWheel>& wheel) { return wheel && !wheel->_IsBroken; });
}

void Vehicle::FixedUpdate() {
  StepDriveForce();
  RecordVelocityMission();
}

void Vehicle::StepDriveForce() {
  Rigidbody* body = settings._MoveBody.Get();
  if (body == nullptr || !_IsStart) return;
  // Unless _isUseMoveForce is set, losing a single driven wheel ends the drive force, and abc
  // stays where it was.
  if (!settings._isUseMoveForce && !CheckHaveWheel()) return;
  const float ramp = RampSteps();
  // The ramp climbs one step at a time to two thirds, then jumps to full. With 10 steps and a half
  // bar, abc goes from 1 to 7 in six steps at _amount 0.5; on the seventh, 7 >= 6.67 sets abc to
  // 10 and _amount to 0.8, so the force share leaps from 0.35 to 0.8.
  if (abc >= 2.0f * ramp / 3.0f) {
    abc = ramp;
    _amount = std::max(_amount, kMinDriveAmount);
  } else {
    abc += 1.0f;
  }
  const float f = Clamp01(abc / ramp);
  // The force is relative to the body, so a tilted vehicle is pushed along its own axes.
  body->AddRelativeForce(Vec3(_amount * f * settings._MoveForce.x, _amount * f * settings._MoveForce.y, 0.0f),
                         ForceMode::Force);
}

void Vehicle::RecordVelocityMission() {
  RunEvents* run = world().GetService<RunEvents>();
  Rigidbody* body = settings._MoveBody.Get();
  if (run == nullptr || body == nullptr || run->IsShowcase()) return;
  if (CurrentMissionGoal().CurrentGoal() != GoalType::Velocity) return;
  const float speed = body->velocity().x;
  // Only a higher speed along x replaces the stored one, and it is kept in whole units, so 12.7 is
  // stored as 12.
  if (speed > static_cast<float>(run->VehicleMission())) run->SetVehicleMission(TruncToInt(speed));
}

void Vehicle::Update() {
  if (!settings._engineAudio || !SoundEnabled() || !_IsStart || ShowcasePlaying(world())) return;
  // Plays the speed found on the previous frame; StepEngineSound then prepares the next one.
  settings._engineAudio->SetValue(_engineAudioSound);
  StepEngineSound();
}

void Vehicle::StepEngineSound() {
  // Once no driven wheel is left, _engineBroken stays set and this scan is skipped. The -1 then
  // holds the standstill pitch, unless _isUseMoveBodyEngine lets the move body's speed replace it
  // from the next frame on.
  if (!_engineBroken && !_torquedWheels.empty()) {
    _notBrokentorquedWheels.clear();
    _engineBroken = true;
    for (const auto& wheel : _torquedWheels) {
      if (wheel && !wheel->_IsBroken) {
        _notBrokentorquedWheels.push_back(wheel);
        _engineBroken = false;
      }
    }
    if (_engineBroken) {
      _engineAudioSound = -1.0f;
      return;
    }
    // Forward targets are negative, so ascending order puts the strongest forward target first:
    // -600 comes before 0. The stable sort keeps wheels with equal targets in the order they were
    // collected.
    std::stable_sort(_notBrokentorquedWheels.begin(), _notBrokentorquedWheels.end(),
                     [](const Ref<VehicalWheel>& a, const Ref<VehicalWheel>& b) {
                       return MotorTargetVelocity(*a) < MotorTargetVelocity(*b);
                     });
    Rigidbody* fastest = _notBrokentorquedWheels.front()->_rigidbody.Get();
    // The note follows how fast the wheel travels along x, not how fast it spins.
    _engineAudioSound = fastest != nullptr ? fastest->velocity().x : 0.0f;
    return;
  }
  if (settings._isUseMoveBodyEngine && settings._MoveBody) _engineAudioSound = settings._MoveBody->velocity().x;
}

namespace {
using S = Vehicle::Settings;
const bool kRegistered = ComponentRegistrar<Vehicle>("Vehicle")
                             .Field("ID", &Vehicle::settings, &S::ID)
                             .Field("_pushBody", &Vehicle::settings, &S::_pushBody)
                             .Field("_PushBodyForce", &Vehicle::settings, &S::_PushBodyForce)
                             .Field("_MoveBody", &Vehicle::settings, &S::_MoveBody)
                             .Field("_MoveForce", &Vehicle::settings, &S::_MoveForce)
                             .Field("_Frame", &Vehicle::settings, &S::_Frame)
                             .Field("_Speed", &Vehicle::settings, &S::_Speed)
                             .Field("_MaxTorque", &Vehicle::settings, &S::_MaxTorque)
                             .Field("_CrashParticleName", &Vehicle::settings, &S::_CrashParticleName)
                             .Field("_engineAudio", &Vehicle::settings, &S::_engineAudio)
                             .Field("_isUseMoveBodyEngine", &Vehicle::settings, &S::_isUseMoveBodyEngine)
                             .Field("_IsUseHolderFoot", &Vehicle::settings, &S::_IsUseHolderFoot)
                             .Field("_isUseMoveForce", &Vehicle::settings, &S::_isUseMoveForce)
                             .Method("AddForce", &Vehicle::AddForce)
                             .Register();
}  // namespace

}  // namespace bf
