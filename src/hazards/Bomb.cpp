/*
 * Runs a bomb from its trigger to its removal as a chain of routines. A hard contact or a
 * neighbour's blast starts Fuse(), which hands over to Blow(); that shows the effects once, then
 * calls BlastStep() on each physics step with a growing radius and a falling force. BlastStep()
 * pushes bodies, hurts body parts and sets off other bombs, so blasts can spread. The _IsBum flag,
 * raised as soon as a bomb is set off, keeps contacts and neighbours from starting it twice.
 */
#include "hazards/Bomb.h"

#include "game/PlayerSwitches.h"
#include "game/RunEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
using S = Bomb::Settings;
const bool kRegistered = ComponentRegistrar<Bomb>("Bomb")
                             .Field("_triggerForce", &Bomb::settings, &S::_triggerForce)
                             .Field("_blowForce", &Bomb::settings, &S::_blowForce)
                             .Field("_blowRadius", &Bomb::settings, &S::_blowRadius)
                             .Field("_blowTime", &Bomb::settings, &S::_blowTime)
                             .Field("_blowDelay", &Bomb::settings, &S::_blowDelay)
                             .Field("_blowParticles", &Bomb::settings, &S::_blowParticles)
                             .Field("_rigi", &Bomb::settings, &S::_rigi)
                             .Field("_audioSource", &Bomb::settings, &S::_audioSource)
                             .Field("_BombChild", &Bomb::settings, &S::_BombChild)
                             .Field("_RocketChild", &Bomb::settings, &S::_RocketChild)
                             .Register();

constexpr float kUpwardsModifier = 0.25f;
constexpr float kChainFuseMax = 0.2f;  // seconds: a neighbour goes off a moment later
constexpr float kRemoveAfter = 2.0f;   // scaled seconds the smoke is left before the bomb goes
constexpr float kDamagePerForce = 0.5f;
}  // namespace

void Bomb::Start() {
  body_ = settings._rigi ? settings._rigi : Ref<Rigidbody>(GetComponent<Rigidbody>());
  // Without a bomb child both references stay empty, and ShowBlast() then has nothing to hide.
  if (GameObject* child = settings._BombChild.Get()) {
    _Spriterenderer = Ref<Renderer>(child->GetComponent<Renderer>());
    _collider = Ref<Collider>(child->GetComponent<Collider>());
  }
}

void Bomb::OnCollisionEnter(const Collision& collision) {
  // The bound is inclusive: a contact at exactly _triggerForce sets the bomb off.
  if (_IsBum || glm::length(collision.relativeVelocity) < settings._triggerForce) return;
  _IsBum = true;
  RunEvents* run = world().GetService<RunEvents>();
  if (run != nullptr && run->IsShowcase()) run->ChangeSlowTime();
  StartRoutine(Fuse(settings._blowDelay));
}

void Bomb::SetOff(float delay) {
  // Does not test the flag itself, so callers must check it first, as BlastStep() does.
  _IsBum = true;
  StartRoutine(Fuse(delay));
}

Routine Bomb::Fuse(float delay) {
  // This wait comes on top of the one in Blow(). With a _blowDelay of 0.5 s, a contact leads to a
  // blast after about 1 s, while a neighbour's blast that passes 0.2 s leads to one after about
  // 0.7 s.
  co_await WaitSeconds(delay);
  StartRoutine(Blow());
}

Routine Bomb::Blow() {
  co_await WaitSeconds(settings._blowDelay);
  _IsBum = true;
  blowing_ = true;
  ShowBlast();
  // Single precision on purpose: the schedule of radii and forces follows from it.
  float t = 0.0f;
  _pos = transform().position();
  // Starts at radius 0 with full force. With the default settings and a physics step of 0.02 s, t
  // = 0.04 gives p = 0.4, so the radius is 6 and the force 60. A _blowTime of zero skips the loop:
  // the effects show, but nothing is thrown or hurt.
  while (t < settings._blowTime) {
    const float p = Clamp01(t / settings._blowTime);
    _radius = p * settings._blowRadius;
    _force = settings._blowForce * (1.0f - p);
    BlastStep();
    t += Time::fixedDeltaTime();
    // Ties the blast to the physics clock, matching the fixedDeltaTime() added to t, so its course
    // does not depend on the frame rate.
    co_await NextPhysicsStep();
  }
  blowing_ = false;
  co_await WaitSeconds(kRemoveAfter);
  world().Destroy(&gameObject());
}

void Bomb::ShowBlast() {
  if (Renderer* look = _Spriterenderer.Get()) look->SetEnabled(false);
  // Only the child's look and collider are switched off; the bomb object must stay active to run
  // the rest of the blast.
  if (Collider* shell = _collider.Get()) shell->SetEnabled(false);
  const bool showcase = ShowcasePlaying(world());
  if (ParticleSystem* fx = settings._blowParticles.Get()) {
    Transform& node = fx->transform();
    // Set on every blast, for both cases: the effect's first child is hidden in the showcase and
    // shown otherwise.
    if (node.childCount() > 0) node.GetChild(0)->gameObject().SetActive(!showcase);
    fx->Play(true);
  }
  for (const Ref<GameObject>& part : settings._RocketChild) {
    if (GameObject* p = part.Get()) p->SetActive(false);
  }
  if (!showcase && SoundEnabled()) {
    if (AudioSource* sound = settings._audioSource.Get()) sound->Play();
  }
}

void Bomb::BlastStep() {
  const bool showcase = ShowcasePlaying(world());
  for (Collider* hit : Physics::OverlapSphere(transform().position(), _radius)) {
    Rigidbody* body = hit->attachedRigidbody();
    // Colliders without a body cannot be thrown, and the bomb must not push itself.
    if (body == nullptr || body == body_.Get()) continue;
    // Applied anew in every step, so a body that stays in reach is pushed, and a body part hurt,
    // several times per blast.
    body->AddExplosionForce(_force, _pos, _radius, kUpwardsModifier, ForceMode::Impulse);
    GameObject& owner = body->gameObject();
    Bomb* other = owner.GetComponent<Bomb>();
    // A bomb that is already set off is still pushed but keeps its running fuse.
    if (other != nullptr && !other->_IsBum) {
      other->SetOff(showcase ? 0.0f : Random::Range(0.0f, kChainFuseMax));
    } else if (auto* part = owner.GetComponent<StickManPart>()) {
      // Damage falls along with the force: 100 gives 50 and 60 gives 30, with fractions cut off.
      part->_TakeDamage(TruncToInt(_force * kDamagePerForce), {part->transform().position()}, 1.0f);
    }
  }
}

}  // namespace bf
