/*
 * Turns hard landings into dust and, where speed-up is switched on, turns lasting contact with a
 * vehicle part into a push on its vehicle. On a new collision the body's speeds and mass go
 * through ImpactStrength, and a negative result ends the handling before any dust is emitted. The
 * stay handler does not depend on dust and acts only during a launched run.
 */
#include "hazards/Ground.h"

#include <algorithm>

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "game/RunEvents.h"
#include "hazards/Bomb.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf {

namespace {
using S = Ground::Settings;
const bool kRegistered = ComponentRegistrar<Ground>("Ground")
                             .Base("GroundMarker")
                             .Field("_particleName", &Ground::settings, &S::_particleName)
                             .Field("_minForceToParticle", &Ground::settings, &S::_minForceToParticle)
                             .Field("_UseSpeedUp", &Ground::settings, &S::_UseSpeedUp)
                             .Field("frame", &Ground::settings, &S::frame)
                             .Field("time", &Ground::settings, &S::time)
                             .Register();

constexpr int kDustPoints = 3;     // contact points that get a puff each
constexpr float kBombDust = 0.1f;  // a bomb is hard and light: a tenth of the dust
}  // namespace

float Ground::ImpactStrength(float relativeSpeed, float bodySpeed, float bodyMass, bool isBomb) const {
  // The sum is cut to a whole number before the test, so at the default threshold 25.9 counts as
  // 25 and throws nothing, while 26.9 counts as 26 and passes.
  const float speed = static_cast<float>(TruncToInt(relativeSpeed + bodySpeed));
  if (speed < settings._minForceToParticle) return -1.0f;
  // Speed 40 and mass 4 give 40 * (3 + 1) / 200 = 0.8, or 0.08 for a bomb.
  float strength = speed * (0.75f * bodyMass + 1.0f) / 200.0f;
  if (isBomb) strength *= kBombDust;
  return strength;
}

void Ground::OnCollisionEnter(const Collision& collision) {
  ParticleElement* dust = ParticlesManager::Find(world(), settings._particleName);
  if (dust == nullptr) return;
  Rigidbody* body = collision.rigidbody;
  if (body == nullptr) return;
  const float strength = ImpactStrength(glm::length(collision.relativeVelocity), glm::length(body->velocity()),
                                        body->mass(), collision.gameObject->GetComponent<Bomb>() != nullptr);
  if (strength < 0.0f) return;
  const int points = std::min(kDustPoints, collision.contactCount());
  for (int i = 0; i < points; ++i) dust->Emit(collision.GetContact(i).point, 0.0f, strength);
}

void Ground::OnCollisionStay(const Collision& collision) {
  if (!settings._UseSpeedUp) return;
  RunEvents* run = world().GetService<RunEvents>();
  if (run == nullptr || !run->IsStartGame()) return;
  auto* part = collision.gameObject->GetComponent<VehiclePart>();
  if (part == nullptr || part->_IsBroken) return;
  // Reached again for each contact step and each touching part, so one roll can call PushForce
  // many times.
  if (Vehicle* vehicle = part->_vehicle.Get()) vehicle->PushForce(settings.frame, settings.time);
}

}  // namespace bf
