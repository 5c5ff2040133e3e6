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

float MotorTargetVelocity(const VehicalWheel& wheel) {
  HingeJoint* hinge = wheel._hingeJoint.Get();
  return hinge != nullptr ? hinge->motor().targetVelocity : 0.0f;
}

}  // namespace

void Vehicle::Start() {
  if (!(_Frame > 0.0f)) {
    log::Warn("Vehicle '{}': _Frame {} is not positive, using 10", name(), _Frame);
    _Frame = 10.0f;
  }
  for (VehiclePart* part : gameObject().GetComponentsInChildren<VehiclePart>(true)) {
    _AllPart.emplace_back(part);
    part->_vehicle = this;
  }
}

void Vehicle::AddForce(float amount) {
  _IsStart = true;
  _amount = amount;
  abc = _Frame / 5.0f * amount;

  for (const auto& part : _AllPart) {
    if (!part) continue;
    Rigidbody* body = part->_rigidbody ? part->_rigidbody.Get() : part->GetComponent<Rigidbody>();
    if (body != nullptr) body->SetIsKinematic(false);
  }

  if (_pushBody) {
    const Vec3 push(_PushBodyForce.x * _amount, _PushBodyForce.y * _amount, 0.0f);
    StartRoutine(_PushForce(push, kLaunchPushSteps, 0.0f));
  }

  const float bar = Clamp01(amount);
  for (VehicalWheel* wheel : gameObject().GetComponentsInChildren<VehicalWheel>()) {
    _torquedWheels.emplace_back(wheel);
    const float jitter = Random::Range(kMotorJitterMin, kMotorJitterMax);
    wheel->SetMotor(jitter * (kIdleTorqueShare * _MaxTorque + bar * kBarTorqueShare * _MaxTorque), _Speed);
  }
}

void Vehicle::PushForce(int frames, float delay) {
  if (PushForceecec) return;
  const Vec3 push(_MoveForce.x * kSpeedUpShare, _MoveForce.y * kSpeedUpShare, 0.0f);
  PushForceecec = StartRoutine(_PushForce(push, frames, delay));
}

Routine Vehicle::_PushForce(Vec3 force, int frames, float delay) {
  co_await WaitRealSeconds(delay);
  for (int i = 0; i < frames; ++i) {
    Rigidbody* body = _pushBody.Get();
    if (body == nullptr) break;
    const float share = 1.0f - static_cast<float>(i) / static_cast<float>(frames);
    body->AddForce(force * share, ForceMode::Force);
    co_await NextPhysicsStep();
  }
  PushForceecec = {};
}

bool Vehicle::CheckHaveWheel() const {
  return std::all_of(_torquedWheels.begin(), _torquedWheels.end(),
                     [](const Ref<VehicalWheel>& wheel) { return wheel && !wheel->_IsBroken; });
}

void Vehicle::FixedUpdate() {
  StepDriveForce();
  RecordVelocityMission();
}

void Vehicle::StepDriveForce() {
  Rigidbody* body = _MoveBody.Get();
  if (body == nullptr || !_IsStart) return;
  if (!_isUseMoveForce && !CheckHaveWheel()) return;
  if (abc >= 2.0f * _Frame / 3.0f) {
    abc = _Frame;
    _amount = std::max(_amount, kMinDriveAmount);
  } else {
    abc += 1.0f;
  }
  const float f = Clamp01(abc / _Frame);
  body->AddRelativeForce(Vec3(_amount * f * _MoveForce.x, _amount * f * _MoveForce.y, 0.0f), ForceMode::Force);
}

void Vehicle::RecordVelocityMission() {
  RunEvents* run = world().GetService<RunEvents>();
  Rigidbody* body = _MoveBody.Get();
  if (run == nullptr || body == nullptr || run->IsShowcase()) return;
  if (CurrentMissionGoal().CurrentGoal() != GoalType::Velocity) return;
  const float speed = body->velocity().x;
  if (speed > static_cast<float>(run->VehicleMission())) run->SetVehicleMission(TruncToInt(speed));
}

void Vehicle::Update() {
  if (!_engineAudio || !SoundEnabled() || !_IsStart || ShowcasePlaying(world())) return;
  _engineAudio->SetValue(_engineAudioSound);
  StepEngineSound();
}

void Vehicle::StepEngineSound() {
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
    std::stable_sort(_notBrokentorquedWheels.begin(), _notBrokentorquedWheels.end(),
                     [](const Ref<VehicalWheel>& a, const Ref<VehicalWheel>& b) {
                       return MotorTargetVelocity(*a) < MotorTargetVelocity(*b);
                     });
    Rigidbody* fastest = _notBrokentorquedWheels.front()->_rigidbody.Get();
    _engineAudioSound = fastest != nullptr ? fastest->velocity().x : 0.0f;
    return;
  }
  if (_isUseMoveBodyEngine && _MoveBody) _engineAudioSound = _MoveBody->velocity().x;
}

namespace {
const bool kRegistered = ComponentRegistrar<Vehicle>("Vehicle")
                             .Field("ID", &Vehicle::ID)
                             .Field("_pushBody", &Vehicle::_pushBody)
                             .Field("_PushBodyForce", &Vehicle::_PushBodyForce)
                             .Field("_MoveBody", &Vehicle::_MoveBody)
                             .Field("_MoveForce", &Vehicle::_MoveForce)
                             .Field("_Frame", &Vehicle::_Frame)
                             .Field("_Speed", &Vehicle::_Speed)
                             .Field("_MaxTorque", &Vehicle::_MaxTorque)
                             .Field("_CrashParticleName", &Vehicle::_CrashParticleName)
                             .Field("_engineAudio", &Vehicle::_engineAudio)
                             .Field("_isUseMoveBodyEngine", &Vehicle::_isUseMoveBodyEngine)
                             .Field("_IsUseHolderFoot", &Vehicle::_IsUseHolderFoot)
                             .Field("_isUseMoveForce", &Vehicle::_isUseMoveForce)
                             .Method("AddForce", &Vehicle::AddForce)
                             .Register();
}  // namespace

}  // namespace bf
