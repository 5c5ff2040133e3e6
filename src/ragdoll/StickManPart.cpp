/*
 * Turns the knocks of one body part into sound, colour flash, blood and a reported damage value,
 * and a broken hinge into a tear. Init must come before Start, because Start takes the break force
 * and the blood template from the stick man. After that a collision runs through _TakeDamage,
 * which may call BreakBone and Flash and then raises _Hit, while FixedUpdate watches the hinge and
 * raises Tear once. The spring methods set posture on the same hinge and do nothing when it is
 * gone or broken.
 */
#include "ragdoll/StickManPart.h"

#include <algorithm>
#include <cmath>

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "game/PlayerSettings.h"
#include "game/RandomAudio.h"
#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "profile/MissionGoal.h"
#include "ragdoll/DontGoThroughThings.h"
#include "ragdoll/StickMan.h"

namespace bf {

namespace {
using S = StickManPart::Settings;
const bool kRegistered = ComponentRegistrar<StickManPart>("StickManPart")
                             .Base("GroundCheck")
                             .Field("_bone", &StickManPart::settings, &S::_bone)
                             .Field("DmgMultiplier", &StickManPart::settings, &S::DmgMultiplier)
                             .Field("_ListTweenColor", &StickManPart::settings, &S::_ListTweenColor)
                             .Field("_SoundBodyHit", &StickManPart::settings, &S::_SoundBodyHit)
                             .Field("_SoundBoneBreak", &StickManPart::settings, &S::_SoundBoneBreak)
                             .Field("_desc", &StickManPart::settings, &S::_desc)
                             .Field("BreakForceScale", &StickManPart::settings, &S::BreakForceScale)
                             .Register();

// The hinge while it still acts; none once the physics engine broke it.
HingeJoint* LiveHinge(const Ref<HingeJoint>& hinge) {
  // A missing hinge and a broken one both give null, so callers need one test before they touch
  // the joint.
  HingeJoint* joint = hinge.Get();
  return joint != nullptr && !joint->IsBroken() ? joint : nullptr;
}

float ZAngle(const Transform& node) { return node.eulerAngles().z; }

// Where the part's picture is: its own node, else its child "Look".
GameObject& LookOf(GameObject& part) {
  if (part.GetComponent<ShapeRenderer>() != nullptr) return part;
  Transform* look = part.transform().Find("Look");
  return look != nullptr ? look->gameObject() : part;
}
}  // namespace

void StickManPart::Init(StickMan& stickMan) { _stickMan = &stickMan; }

void StickManPart::Start() {
  GameObject& look = LookOf(gameObject());
  _thisSprite = look.GetComponent<ShapeRenderer>();
  // Taken before any hit can tint the picture; Flash fades back to this colour.
  if (_thisSprite) _ColorDefault = _thisSprite->color;
  StickMan* owner = _stickMan.Get();

  if (auto* hinge = GetComponent<HingeJoint>()) {
    _hingleJoint = hinge;
    // The spring as authored, kept so that ClearSpring can restore it after posture changes.
    _Joint = hinge->spring();
    _IsHaveJoint = true;
    float scale = settings.BreakForceScale;
    // Written as a negated test so that NaN is rejected along with zero and negative values.
    if (!(scale > 0.0f)) {
      log::Warn("body part {}: BreakForceScale {} must be positive; 1 is used", name(), scale);
      scale = 1.0f;
    }
    // One value limits both force and torque: 30000 with a scale of 0.5 breaks at 15000.
    const float breakForce = (owner != nullptr ? owner->settings._BreakForce : StickMan::kDefaultBreakForce) * scale;
    hinge->SetBreakForce(breakForce);
    hinge->SetBreakTorque(breakForce);
  }
  _rigi = GetComponent<Rigidbody>();
  _tweenColor = look.GetComponent<TweenColor>();
  if (settings._bone) _tweenAlphaBone = settings._bone->GetComponent<TweenAlpha>();
  RegisterLink();
  if (HingeJoint* hinge = _hingleJoint.Get();
      hinge != nullptr && owner != nullptr && owner->settings._TearBloodTemplate) {
    CreateTearBlood(*owner, *hinge);
    // Made after the stick man hid its blood (the player's blood level "off"): hidden too.
    if (!owner->isBlood) IsBloodActice(false);
  }
}

// Makes the two ends of a future tear at the part's position, one attached to this part and one to
// the body its hinge connects to, so each follows its own side after they separate. They face
// opposite ways, and legs swap the two: at 30 degrees a leg gets 30 for its own end and 210 for
// the other, any other part 210 and 30.
void StickManPart::CreateTearBlood(StickMan& owner, HingeJoint& hinge) {
  const bool leg = settings._desc == "Leg";
  const float angle = ZAngle(transform());
  World& w = world();
  const Vec3 at = transform().position();

  GameObject* own =
      w.Instantiate(owner.settings._TearBloodTemplate, at, QuatFromZ(leg ? angle : angle + 180.0f), &transform());
  if (own != nullptr) {
    own->SetName("Tear Blood");
    _tearBlood = own->GetComponent<ParticleSystem>();
    // Without looping, the effect started at the tear ends by itself.
    if (_tearBlood) _tearBlood->loop = false;
  }
  Rigidbody* parentBody = hinge.connectedBody().Get();
  Transform* stump = parentBody != nullptr ? &parentBody->transform() : nullptr;
  GameObject* parent =
      w.Instantiate(owner.settings._TearBloodTemplate, at, QuatFromZ(leg ? angle + 180.0f : angle), stump);
  if (parent != nullptr) {
    parent->SetName(name() + " tear blood");
    _parentTearBlood = parent->GetComponent<ParticleSystem>();
    if (_parentTearBlood) _parentTearBlood->loop = false;
  }
}

void StickManPart::OnCollisionEnter(const Collision& collision) {
  // The base class handles the contact first, so that happens even for a part without a stick man.
  GroundCheck::OnCollisionEnter(collision);
  if (!_stickMan) return;
  // Damage is one and a half times the impact speed, cut to a whole number: a speed of 10 gives
  // 15, and 6.6 gives 9.
  const int dmg = TruncToInt(static_cast<double>(glm::length(collision.relativeVelocity)) * 1.5);
  std::vector<Vec3> points;
  points.reserve(collision.contacts.size());
  for (const ContactPoint& contact : collision.contacts) points.push_back(contact.point);
  _TakeDamage(dmg, points, 1.0f);
}

void StickManPart::_TakeDamage(int dmg, const std::vector<Vec3>& Position, float bloodAmount) {
  StickMan* owner = _stickMan.Get();
  if (owner == nullptr || owner->IsTorn(name())) return;
  const bool showcase = ShowcasePlaying(world());

  // Loudness grows with the raw damage. With BreakDmg at 40, a knock of 6 gives 0.09 and stays
  // silent, while 7 gives 0.105 and is heard, even though it is below a MinDmg of 10.
  const float volume = static_cast<float>(dmg) * 0.6f / static_cast<float>(owner->settings.BreakDmg);
  if (volume > 0.1f && !showcase && settings._SoundBodyHit) {
    settings._SoundBodyHit->Play(owner->settings._SoundBodyHit, volume);
  }

  // Compares the raw damage, before DmgMultiplier, and strictly: at a BreakDmg of 40, 40 breaks
  // nothing and 41 does.
  if (dmg > owner->settings.BreakDmg && !_IsTeared) BreakBone(*owner, dmg, showcase);
  if (dmg < owner->settings.MinDmg) return;

  Flash(*owner);
  // Only blood and the reported hit use the scaled value. A raw 21 at a multiplier of 0.5 is 10.5,
  // which rounds to the even 10: the part flashes and _Hit runs, but a MinDmg of 10 lets no blood
  // through.
  const int damage = RoundHalfEven(settings.DmgMultiplier * static_cast<float>(dmg));
  if (damage > owner->settings.MinDmg && !Position.empty()) {
    if (ParticleElement* blood = ParticlesManager::Find(world(), owner->settings.BloodNameParticle)) {
      // The multiplier counts twice, in damage and in this factor. Damage 50 with multiplier 1 and
      // both blood factors at 1 gives 50 * 2 / 10000 = 0.01, before the player's blood share.
      const float strength = owner->settings.BloodStrenght * bloodAmount * static_cast<float>(damage) *
                             (settings.DmgMultiplier + 1.0f) / 10000.0f * BloodShare();
      for (const Vec3& point : Position) blood->Emit(point, 0.0f, strength);
    }
  }
  _Hit.Run(*this, damage);
}

void StickManPart::BreakBone(StickMan& owner, int dmg, bool showcase) {
  if (!showcase && settings._SoundBoneBreak) {
    settings._SoundBoneBreak->Play(owner.settings._SoundBoneBreak,
                                   static_cast<float>(dmg) * 0.4f / static_cast<float>(owner.settings.BreakDmg));
  }
  if (ShapeRenderer* bone = settings._bone.Get()) {
    bone->gameObject().SetActive(true);
    if (TweenAlpha* fade = _tweenAlphaBone.Get()) {
      fade->duration = owner.settings.BreakTweenTime;
      // Rewinds the fade, so a second break during a running one shows the bone from the start
      // again.
      fade->ResetToBeginning();
      fade->SetEnabled(true);
    }
  }
  if (name() == "head") owner.StopScream();
  // Only a launched stick man makes mission progress: knocks while it stands in its pose do not count.
  MissionGoal& mission = CurrentMissionGoal();
  // The part's _desc must equal the mission's bone. Nothing here remembers earlier breaks, so each
  // breaking hit on the same part reports progress again.
  if (owner._IsStart && !showcase && !settings._desc.empty() && mission.CurrentGoal() == GoalType::Bones &&
      mission.BonePart() == settings._desc) {
    mission.AddProgress(1.0f);
  }
}

void StickManPart::Flash(StickMan& owner) {
  auto restart = [&](TweenColor& tween, const Color& to) {
    tween.from = owner.settings._ColorTakeDmg;
    // The target is the stored resting colour, not the current one, so a hit during a flash cannot
    // leave the part tinted.
    tween.to = to;
    tween.duration = owner.settings.HitTweenTime;
    tween.ResetToBeginning();
    tween.PlayForward();
  };
  if (TweenColor* tween = _tweenColor.Get()) restart(*tween, _ColorDefault);
  for (const Ref<TweenColor>& extra : settings._ListTweenColor) {
    // The extra pictures fade to this part's colour too, not to one of their own.
    if (extra) restart(*extra.Get(), _ColorDefault);
  }
}

void StickManPart::FixedUpdate() {
  StickMan* owner = _stickMan.Get();
  // A tear needs a launched stick man and a part that had a hinge at Start and has lost it since.
  // _IsTeared makes it happen once.
  if (owner == nullptr || !owner->_IsStart || LiveHinge(_hingleJoint) != nullptr || _IsTeared || !_IsHaveJoint ||
      !_tearBlood) {
    return;
  }
  _IsTeared = true;
  if (auto* guard = GetComponent<DontGoThroughThings>()) guard->SetEnabled(false);
  // Moves the part directly under the stick man's node, so it stops following its former parent in
  // the hierarchy.
  transform().SetParent(&owner->transform(), true);
  if (owner->settings._TearBloodTemplate) {
    if (ParticleSystem* blood = _tearBlood.Get()) blood->Play();
    if (ParticleSystem* blood = _parentTearBlood.Get()) blood->Play();
    if (ParticleElement* spray = ParticlesManager::Find(world(), "Blood")) {
      spray->Emit(transform().position(), 0.0f, 0.5f * BloodShare());
    }
    Tear.Run(*this);
  }
}

void StickManPart::ClearSpring() {
  HingeJoint* hinge = LiveHinge(_hingleJoint);
  if (hinge == nullptr) return;
  // A running sequence must stop first, or its next step would overwrite the restored spring.
  StopAllRoutines();
  hinge->SetSpring(_Joint);
}

// Both lists must have the same length and not be empty, since the sequence indexes them together
// and wraps by their size. An earlier sequence is not stopped here; call ClearSpring first, or
// both will keep setting the spring in turn.
void StickManPart::StartSpring(const std::vector<JointSpring>& spring, const std::vector<float>& springduration) {
  if (LiveHinge(_hingleJoint) == nullptr || spring.size() != springduration.size() || spring.empty()) return;
  StartRoutine(SpringSequence(spring, springduration));
}

// The lists are taken by value because the routine outlives the call that started it. It cycles
// without end, with two springs 0, 1, 0, 1, until the hinge is lost or the routine is stopped.
Routine StickManPart::SpringSequence(std::vector<JointSpring> spring, std::vector<float> springduration) {
  if (HingeJoint* hinge = LiveHinge(_hingleJoint)) hinge->SetUseSpring(true);
  for (std::size_t i = 0;; i = (i + 1) % spring.size()) {
    // Looked up again after every wait, because the hinge may have broken meanwhile.
    HingeJoint* hinge = LiveHinge(_hingleJoint);
    if (hinge == nullptr) co_return;
    hinge->SetSpring(spring[i]);
    co_await WaitSeconds(springduration[i]);
  }
}

void StickManPart::StartSpring(const JointSpring& jointSpring) {
  HingeJoint* hinge = LiveHinge(_hingleJoint);
  if (hinge == nullptr) return;
  hinge->SetUseSpring(true);
  hinge->SetSpring(jointSpring);
}

void StickManPart::StartSpring(float springForce, float damper) {
  HingeJoint* hinge = LiveHinge(_hingleJoint);
  if (hinge == nullptr) return;
  StopAllRoutines();
  hinge->SetUseSpring(true);
  // The hinge's present angle becomes the target, so the limb stiffens in the bend it has now.
  hinge->SetSpring(JointSpring{springForce, damper, hinge->angle()});
}

void StickManPart::SetBone(bool _value) {
  if (ShapeRenderer* bone = settings._bone.Get()) bone->SetVisible(_value);
}

float StickManPart::BloodShare() const { return PlayerSettings::BloodShare(PlayerSettings::Of(world()).bloodLevel()); }

void StickManPart::IsBloodActice(bool _value) {
  StickMan* owner = _stickMan.Get();
  if (!_IsHaveJoint || owner == nullptr || !owner->settings._TearBloodTemplate) return;
  // Each end is switched separately, since the second one hangs on another body.
  if (_tearBlood) _tearBlood->gameObject().SetActive(_value);
  if (_parentTearBlood) _parentTearBlood->gameObject().SetActive(_value);
}

}  // namespace bf
