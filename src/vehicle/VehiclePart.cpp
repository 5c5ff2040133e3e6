/*
 * Prepares a part's body and handles the moment its joint breaks. One VehicleBreakScore feeds both
 * the points and the crash burst, so they grow together. Vehicle::Start sets _vehicle; without
 * that link a break still scores, but it raises no break count and throws no particles.
 */
#include "vehicle/VehiclePart.h"

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "game/RandomAudio.h"
#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicleBreakScore.h"

namespace bf {

void VehiclePart::Start() {
  _rigidbody = GetComponent<Rigidbody>();
  if (_rigidbody && _centerMass) _rigidbody->SetCenterOfMass(_centerMass->localPosition());
}

int VehiclePart::VehicleId() const {
  const Vehicle* vehicle = _vehicle.Get();
  return vehicle != nullptr ? vehicle->settings.ID : -1;
}

void VehiclePart::OnJointBreak(float breakForce) {
  // Vehicle polls this flag to drop a lost wheel from the drive check and the engine note.
  _IsBroken = true;
  const double mass = _rigidbody ? _rigidbody->mass() : 0.0;
  const VehicleBreakScore score = ComputeVehicleBreakScore(breakForce, mass);
  RunEvents* run = world().GetService<RunEvents>();
  if (run != nullptr) run->AddScore(score.points, ScoreEnum::VehicleBreak, _vehicle.Get());

  if (Vehicle* vehicle = _vehicle.Get()) {
    ++vehicle->_TotalBreak;
    if (ParticleElement* crash = ParticlesManager::Find(world(), vehicle->settings._CrashParticleName)) {
      // _BreakPosition is added in world axes and does not turn with the part.
      crash->Emit(transform().position() + _BreakPosition, 0.0f, static_cast<float>(score.strength));
    }
  }

  gameObject().SetLayer(Layer::BrokenPart);
  // The loop reaches direct children only, not objects nested deeper.
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetLayer(Layer::BrokenPart);

  // A showcase keeps the crash silent, though the steps above still run.
  if (!ShowcasePlaying(world()) && _AudioCrash) _AudioCrash->Play(_AudioCrash->_AudioClip, 1.0f);
}

namespace {
const bool kRegistered = ComponentRegistrar<VehiclePart>("VehiclePart")
                             .Base("GroundCheck")
                             .Field("_AudioCrash", &VehiclePart::_AudioCrash)
                             .Field("_centerMass", &VehiclePart::_centerMass)
                             .Field("_BreakPosition", &VehiclePart::_BreakPosition)
                             .Register();
}  // namespace

}  // namespace bf
