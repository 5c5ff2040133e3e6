/*
 * Plays a random-audio clip when the object hit by is a stick man part, the impact is fast enough
 * and no showcase is playing.
 */
#include "ragdoll/SoundHit.h"

#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collision.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<SoundHit>("SoundHit")
                             .Base("RandomAudio")
                             .Field("_minForceToSound", &SoundHit::_minForceToSound)
                             .Field("_maxForceToSound", &SoundHit::_maxForceToSound)
                             .Register();
}  // namespace

void SoundHit::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject == nullptr || collision.gameObject->GetComponent<StickManPart>() == nullptr) return;
  const float speed = glm::length(collision.relativeVelocity);
  // With the defaults, speed 15 plays at 0.5 and speed 10 at a third; above 30 the value passed
  // exceeds 1.
  if (speed >= _minForceToSound && !ShowcasePlaying(world())) Play(_AudioClip, speed / _maxForceToSound);
}

}  // namespace bf
