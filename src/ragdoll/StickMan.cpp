/*
 * Takes a stick man from its held pose through launch, flight and crash to rest. Awake gathers the
 * body parts by name, and nearly everything else works on that map. Until _AddArowForce starts the
 * run, physics steps and hits are ignored. From then on each FixedUpdate judges rest, ground, air
 * time, flips and vehicle reach, in that order, and picks a posture. Body parts report back
 * through their hit and tear events, which feed score, slow motion and sounds, and record the
 * broken and torn parts that posture and flips depend on.
 */
#include "ragdoll/StickMan.h"

#include <algorithm>

#include "game/GroundMarker.h"
#include "game/ParticlesManager.h"
#include "game/PlayerSettings.h"
#include "game/PlayerSwitches.h"
#include "game/RandomAudio.h"
#include "game/RunEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
using S = StickMan::Settings;
// The scene fields live in the nested settings struct, so each is registered by a pair of member
// pointers.
const bool kRegistered = ComponentRegistrar<StickMan>("StickMan")
                             .Field("ID", &StickMan::settings, &S::ID)
                             .Field("_TargetFollowCam", &StickMan::settings, &S::_TargetFollowCam)
                             .Field("_Holder", &StickMan::settings, &S::_Holder)
                             .Field("_HolderFoot", &StickMan::settings, &S::_HolderFoot)
                             .Field("_IsUseHolderFoot", &StickMan::settings, &S::_IsUseHolderFoot)
                             .Field("_ArrowEnd", &StickMan::settings, &S::_ArrowEnd)
                             .Field("_ArrowStart", &StickMan::settings, &S::_ArrowStart)
                             .Field("_Animator", &StickMan::settings, &S::_Animator)
                             .Field("_ColorTakeDmg", &StickMan::settings, &S::_ColorTakeDmg)
                             .Field("MinDmg", &StickMan::settings, &S::MinDmg)
                             .Field("BreakDmg", &StickMan::settings, &S::BreakDmg)
                             .Field("HitTweenTime", &StickMan::settings, &S::HitTweenTime)
                             .Field("BreakTweenTime", &StickMan::settings, &S::BreakTweenTime)
                             .Field("BloodNameParticle", &StickMan::settings, &S::BloodNameParticle)
                             .Field("BloodStrenght", &StickMan::settings, &S::BloodStrenght)
                             .Field("_TearBloodTemplate", &StickMan::settings, &S::_TearBloodTemplate)
                             .Field("_BreakForce", &StickMan::settings, &S::_BreakForce)
                             .Field("_MaxForce", &StickMan::settings, &S::_MaxForce)
                             .Field("_MinForce", &StickMan::settings, &S::_MinForce)
                             .Field("_AirScore", &StickMan::settings, &S::_AirScore)
                             .Field("_FlipScore", &StickMan::settings, &S::_FlipScore)
                             .Field("BonesToSlowmo", &StickMan::settings, &S::BonesToSlowmo)
                             .Field("_AudioScream", &StickMan::settings, &S::_AudioScream)
                             .Field("_ScreamSoundMinPitch", &StickMan::settings, &S::_ScreamSoundMinPitch)
                             .Field("_ScreamSoundMaxPitch", &StickMan::settings, &S::_ScreamSoundMaxPitch)
                             .Field("_SoundOuch", &StickMan::settings, &S::_SoundOuch)
                             .Field("_SoundBodyHit", &StickMan::settings, &S::_SoundBodyHit)
                             .Field("_SoundBoneBreak", &StickMan::settings, &S::_SoundBoneBreak)
                             .Field("_SoundOuchHit", &StickMan::settings, &S::_SoundOuchHit)
                             .Method("SetPose", &StickMan::SetPose)
                             .Method("Eject", &StickMan::Eject)
                             .Register();

constexpr float kRestSpeed = 3.0f;          // units per second of "spine1"
constexpr float kAirTickSeconds = 0.5f;     // game seconds per air tick
constexpr float kFlipDegrees = 360.0f;      // summed spin samples per flip
constexpr float kVehicleReach = 2.4f;       // units from "spine1"
constexpr float kLookAheadSeconds = 0.5f;   // of "spine1" velocity, from the head
constexpr float kLookAheadRadius = 1.6f;
constexpr float kDefendHeadSpeed = 3.0f;
constexpr float kHandGripRadius = 0.15f;
constexpr float kArrowRadius = 0.1f;
constexpr float kGripBreak = 3000.0f;
constexpr float kHeavyGripBreak = 4500.0f;  // the heavy vehicle holds harder
constexpr int kHeavyVehicleId = 18;
constexpr float kSlowScale = 0.2f;
constexpr float kSlowSeconds = 0.06666667f;  // game time: a third of a second of real time at 0.2
const Vec3 kEjectForce{10000.0f, 50000.0f, 0.0f};

// Beside the map's ground or below it; above it is open sky that a body falls back from.
bool OffTheMap(const Bounds& area, const Vec3& at) {
  return at.x < area.min().x || at.x > area.max().x || at.y < area.min().y;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A vehicle part on this object, or none.
GroundCheck* VehiclePartOn(const GameObject& object) {
  for (GroundCheck* check : object.GetComponents<GroundCheck>()) {
    if (check->IsVehiclePart()) return check;
  }
  return nullptr;
}

// A grip still holds: it exists, has not broken and is not on its way out.
bool AnyLive(const std::vector<Ref<Joint>>& joints) {
  return std::any_of(joints.begin(), joints.end(),
                     [](const Ref<Joint>& j) { return j && !j->IsBroken() && j->enabled(); });
}

// The list itself is not emptied. AnyLive rejects the disabled joints at once, while the entries
// still show that a grip once existed, which ChoosePosture relies on.
void DestroyAll(World& world, const std::vector<Ref<Joint>>& joints) {
  for (const Ref<Joint>& joint : joints) {
    if (Joint* j = joint.Get()) {
      // Off at once, so the very next physics step already runs without it.
      j->SetEnabled(false);
      world.Destroy(j);
    }
  }
}

// One spring of a posture table.
struct PostureSpring {
  const char* part;
  float spring;
  float damper;
  float target;
};
// A limb swinging between two target angles with the same spring and damper.
struct FlailSpring {
  const char* part;
  float spring;
  float damper;
  float first;
  float second;
};

// Left and right limbs start at opposite ends of the swing: armLU begins at 90 while armRU begins
// at -30, so they flail in turn.
constexpr FlailSpring kFly[] = {
    {"armLU", 35, 2, 90, -30}, {"armLL", 35, 2, 60, 0},   {"armRU", 35, 2, -30, 90}, {"armRL", 35, 2, 0, 60},
    {"legLU", 45, 3, -25, 75}, {"legLL", 45, 3, 0, -60}, {"legRU", 45, 3, 75, -25}, {"legRL", 45, 3, -60, 0},
};
constexpr float kFlySeconds = 0.5f;
constexpr PostureSpring kFlySpine[] = {{"spine2", 100, 3, -10}, {"spine3", 100, 3, -10}};
constexpr PostureSpring kDefend[] = {
    {"armLU", 100, 0, 25},  {"armLL", 95, 0, 65},   {"armRU", 100, 0, 35},  {"armRL", 95, 0, 55},
    {"legLU", 105, 0, 125}, {"legLL", 105, 0, -95}, {"legRU", 105, 0, 115}, {"legRL", 105, 0, -105},
    {"footL", 90, 0, 5},    {"footR", 90, 0, -5},   {"spine2", 120, 0, -25}, {"spine3", 120, 0, -25},
    {"head", 120, 0, -25},
};
// Hold the current angles (spring, damper).
constexpr PostureSpring kOnVehicle[] = {
    {"armLU", 2000, 10, 0}, {"armLL", 2000, 10, 0}, {"armRU", 2000, 10, 0}, {"armRL", 1000, 10, 0},
    {"legLU", 1000, 15, 0}, {"legLL", 1000, 15, 0}, {"legRU", 1000, 15, 0}, {"legRL", 1000, 15, 0},
    {"footL", 1000, 15, 0}, {"footR", 1000, 10, 0}, {"spine2", 5000, 10, 0}, {"spine3", 5000, 10, 0},
    {"head", 2000, 10, 0},
};
}  // namespace

void StickMan::Awake() {
  // Starting as grounded makes a first step off the ground count as a take-off, which sets
  // _StartAirTime.
  _IsGround = true;
  _IsUseHolderFoot = settings._IsUseHolderFoot;
  GetAllPart(transform());
  for (auto& [partName, ref] : _AllStickPart) {
    // The parts were gathered just above, so they are used unchecked here. Later loops test each
    // reference, as a part may have been destroyed by then.
    StickManPart* part = ref.Get();
    part->_Hit.Add(*this, [this](StickManPart& p, int damage) { PartOnHit(p, damage); });
    part->Tear.Add(*this, [this](StickManPart& p) { PartOnTear(p); });
    part->Init(*this);
  }
  if (PlayerSettings::Of(world()).bloodLevel() == BloodLevel::Off) SetBloodShown(false);
}

void StickMan::SetBloodShown(bool shown) {
  isBlood = shown;
  if (ParticlesManager* registry = world().GetService<ParticlesManager>()) registry->BloodActive(shown);
  for (auto& [partName, ref] : _AllStickPart) {
    if (StickManPart* part = ref.Get()) part->IsBloodActice(shown);
  }
}

void StickMan::OnDestroy() {
  // Gone in the middle of its slow motion (a replay right after a break): nobody else would end it.
  if (IsRoutineRunning(slowTime_)) world().time().timeScale = 1.0f;
  for (auto& [partName, ref] : _AllStickPart) {
    if (StickManPart* part = ref.Get()) {
      part->_Hit.Remove(*this);
      part->Tear.Remove(*this);
    }
  }
}

// Goes down only through children that are body parts: a node without a StickManPart ends that
// branch, and parts below it are not found. Names are the keys, so they must be unique; the
// children of a left-out duplicate are still visited.
void StickMan::GetAllPart(Transform& tran) {
  for (int i = 0; i < tran.childCount(); ++i) {
    Transform* child = tran.GetChild(i);
    auto* part = child->gameObject().GetComponent<StickManPart>();
    if (part == nullptr) continue;
    if (!_AllStickPart.emplace(child->gameObject().name(), Ref<StickManPart>(part)).second) {
      log::Error("stick man {}: two body parts are named {}; the second is left out", name(), child->gameObject().name());
    }
    GetAllPart(*child);
  }
}

RunEvents* StickMan::Run() const { return world().GetService<RunEvents>(); }

// Null both for an unknown name and for a part that no longer exists, so callers have one case to
// handle.
StickManPart* StickMan::Part(const std::string& partName) const {
  auto it = _AllStickPart.find(partName);
  return it == _AllStickPart.end() ? nullptr : it->second.Get();
}

bool StickMan::IsTorn(const std::string& partName) const { return Contains(TearedParts, partName); }

void StickMan::SetPose(const std::string& poseName) {
  if (Animator* animator = settings._Animator.Get()) animator->Play(poseName);
}

void StickMan::SetPartKinematic(bool kinematic) {
  for (auto& [partName, ref] : _AllStickPart) {
    StickManPart* part = ref.Get();
    if (part == nullptr) continue;
    if (auto* body = part->GetComponent<Rigidbody>()) body->SetIsKinematic(kinematic);
  }
}

// Starts the run. The animator goes off first so that it no longer poses the parts, then the
// bodies are freed, the grips are made and the push follows last. If the arrow head is missing or
// inactive, the body is released and gripped but not pushed.
void StickMan::_AddArowForce(float amount) {
  _IsStart = true;
  if (Animator* animator = settings._Animator.Get()) animator->SetEnabled(false);
  SetPartKinematic(false);
  SetHolder();
  GameObject* head = settings._ArrowEnd.Get();
  if (head == nullptr || !head->activeInHierarchy()) return;
  const Vec3 at = head->transform().position();
  const std::vector<Collider*> found = Physics::OverlapSphere(at, kArrowRadius);
  if (!found.empty()) {
    // The amount is clamped to 0..1 and spread between the two limits: with _MinForce 100 and
    // _MaxForce 300, an amount of 0.5 gives 200.
    const float force = Clamp01(amount) * static_cast<float>(settings._MaxForce - settings._MinForce) +
                        static_cast<float>(settings._MinForce);
    const float k = Random::Range(0.9f, 1.1f) * force / static_cast<float>(found.size());
    // The push follows the arrow from tail to head and grows with its length. Without an arrow
    // start both ends coincide and the push is zero.
    const Vec3 tail = settings._ArrowStart ? settings._ArrowStart->transform().position() : at;
    int pushed = 0;
    for (Collider* collider : found) {
      if (collider->GetComponent<StickManPart>() != nullptr && collider->attachedRigidbody() != nullptr) ++pushed;
    }
    // The force is divided by all colliders found but multiplied only by those of body parts with
    // a rigidbody. With 4 found and 3 of them such parts, three quarters of it counts, then
    // doubled.
    PushWholeBody(static_cast<float>(pushed) * k * 2.0f * (at - tail));
  }
  // Hiding the head also makes a later call stop at the check above instead of pushing again.
  head->SetActive(false);
}

void StickMan::PushWholeBody(const Vec3& impulse) {
  // Shared by mass, every part gains the same speed: a push on one part alone
  // would have its hinges drag the rest of the body along within one step,
  // loading them like a crash before the ride has begun.
  float mass = 0.0f;
  for (auto& [partName, ref] : _AllStickPart) {
    if (Rigidbody* body = ref ? ref->GetComponent<Rigidbody>() : nullptr) mass += body->mass();
  }
  // Without any body there is no mass to divide by. The negated test also rejects a mass that is
  // not a number.
  if (!(mass > 0.0f)) return;
  for (auto& [partName, ref] : _AllStickPart) {
    if (Rigidbody* body = ref ? ref->GetComponent<Rigidbody>() : nullptr) {
      // An impulse of 100 on masses 2 and 8 gives them 20 and 80, so both gain speed 10.
      body->AddForce(impulse * (body->mass() / mass), ForceMode::Impulse);
    }
  }
}

// Fixes hands, and feet if enabled, to vehicle parts within reach of their grip points. Each point
// gets at most one joint, from the first vehicle collider found; a point with no vehicle near it
// stays free.
void StickMan::SetHolder() {
  auto grip = [&](const Ref<Transform>& point, bool hand) -> Joint* {
    Transform* gripPoint = point.Get();
    if (gripPoint == nullptr || gripPoint->parent() == nullptr) return nullptr;
    for (Collider* collider : Physics::OverlapSphere(gripPoint->position(), kHandGripRadius)) {
      // The vehicle part may sit on the collider's parent rather than on its own object, so both
      // are looked at.
      const Transform* up = collider->transform().parent();
      const bool onVehicle = VehiclePartOn(collider->gameObject()) != nullptr ||
                             (up != nullptr && VehiclePartOn(up->gameObject()) != nullptr);
      if (!onVehicle) continue;
      Rigidbody* body = collider->attachedRigidbody();
      // A vehicle collider without a body ends the search for this point; the remaining colliders
      // are not tried.
      if (body == nullptr) return nullptr;
      const GroundCheck* vehiclePart = VehiclePartOn(body->gameObject());
      const bool heavy = hand && vehiclePart != nullptr && vehiclePart->VehicleId() == kHeavyVehicleId;
      // The joint goes on the limb that carries the grip point, which is why the point's local
      // position serves as the anchor.
      auto* joint = gripPoint->parent()->gameObject().AddComponent<FixedJoint>();
      joint->SetAnchor(gripPoint->localPosition());
      joint->SetConnectedBody(body);
      joint->SetEnablePreprocessing(false);
      joint->SetBreakForce(heavy ? kHeavyGripBreak : kGripBreak);
      joint->SetBreakTorque(heavy ? kHeavyGripBreak : kGripBreak);
      return joint;
    }
    return nullptr;
  };
  for (const Ref<Transform>& point : settings._Holder) {
    if (Joint* joint = grip(point, true)) {
      _HolderJoint.emplace_back(joint);
      // Only hand grips count as holding the vehicle; the feet never set this.
      _IsHolderVehicle = true;
    }
  }
  if (!_IsUseHolderFoot) return;
  for (const Ref<Transform>& point : settings._HolderFoot) {
    if (Joint* joint = grip(point, false)) _HolderJoinFoot.emplace_back(joint);
  }
}

bool StickMan::_CheckHolder() const { return AnyLive(_HolderJoint); }
bool StickMan::_CheckHolderFoot() const { return AnyLive(_HolderJoinFoot); }

void StickMan::_BreakJoinFoot() {
  if (_IsUseHolderFoot && _CheckHolderFoot()) DestroyAll(world(), _HolderJoinFoot);
}

// Lets go of the vehicle. The throw is applied only while a hand grip still holds, so calling this
// again does not push the body twice; the foot grips are released in either case.
void StickMan::Eject() {
  if (_CheckHolder()) {
    DestroyAll(world(), _HolderJoint);
    if (StickManPart* spine = Part("spine1")) {
      if (Rigidbody* body = spine->GetComponent<Rigidbody>()) body->AddForce(kEjectForce, ForceMode::Force);
    }
  }
  _BreakJoinFoot();
}

void StickMan::FixedUpdate() {
  if (!_IsStart) return;
  StickManPart* spine = Part("spine1");
  Rigidbody* body = spine != nullptr ? spine->GetComponent<Rigidbody>() : nullptr;
  if (body == nullptr) return;
  // False ends the step here, before ground, air, flips and posture are touched.
  if (!StepRest(ShowcasePlaying(world()))) return;

  const bool wasGround = _IsGround;
  _IsGround = spine->CheckForGround();
  // Take-off: the tick clock and the tick count restart, so each flight's air score begins at its
  // lowest step again.
  if (wasGround && !_IsGround) {
    _StartAirTime = world().time().fixedTime;
    _AirCount = 0.0f;
  }
  StepAir();
  StepFlip();
  const bool nearVehicle = StepVehicleReach();
  SetAnim(ChoosePosture(nearVehicle));
  // Repeated every such step, so eject stays off however the grip was lost: broken, ejected or
  // released by a blow to the head.
  if (!_CheckHolder()) {
    if (RunEvents* run = Run()) run->EnableEject(false);
  }
}

// Reports changes between rest and motion, and returns whether the rest of the step should run. A
// slow body on the map still goes on, so it can earn air time or change posture. The caller has
// already checked that "spine1" and its body exist.
bool StickMan::StepRest(bool showcase) {
  StickManPart* spine = Part("spine1");
  const Vec3 at = spine->transform().position();
  // Without a play area the body never counts as off the map. Once set, _IsOffMap is not cleared
  // here, so coming back in range does not resume the run.
  if (!_IsOffMap && playArea_ && OffTheMap(*playArea_, at)) {
    _IsOffMap = true;
    log::Info("stick man {}: off the map at ({:.1f}, {:.1f}); the run ends", name(), at.x, at.y);
  }
  const float speed = glm::length(spine->GetComponent<Rigidbody>()->velocity());
  if (speed < kRestSpeed || _IsOffMap) {
    // The showcase crash only ever slows down; a resting body there does nothing more.
    if (showcase) return false;
    // The flag makes this one report per rest: further slow steps are silent until the speed
    // reaches 3 again.
    if (!_IsSleep) {
      _IsSleep = true;
      if (RunEvents* run = Run()) run->StickManAtRest(*this);
    }
    // Off the map nothing more is earned: no air, no flips, no postures.
    return !_IsOffMap;
  } else if (_IsSleep) {
    _IsSleep = false;
    if (RunEvents* run = Run()) run->StickManMoving(*this);
  }
  return true;
}

// Pays a growing score for each tick of a flight. With _AirScore 10, the first three ticks give
// 10, 20 and 30.
void StickMan::StepAir() {
  if (_IsGround) {
    _IsScreamPlay = false;
    return;
  }
  const double now = world().time().fixedTime;
  // "Past" half a second: a flight of exactly 30 steps of 1/60 s is not yet a tick, whatever the rounding.
  if (now - _StartAirTime > kAirTickSeconds + 1e-6) {
    _StartAirTime = now;
    if (RunEvents* run = Run()) {
      run->AddScore(RoundHalfEven(settings._AirScore * (_AirCount + 1.0f)), ScoreEnum::Air, this);
    }
    _AirCount += 1.0f;
    // If this varied scream starts, the plain one below does nothing, because Scream lets only one
    // through per flight.
    if (Random::Range(2, 4) == static_cast<int>(_AirCount) && _AnimType == Type::Fly) {
      Scream(Random::Range(settings._ScreamSoundMinPitch, settings._ScreamSoundMaxPitch));
    }
    Scream(1.0f);
    // A flight long enough for a tick also pulls the feet off the vehicle; the hands keep their
    // grip.
    _BreakJoinFoot();
  }
  // Sums the airborne time of all flights; take-off does not reset it.
  _AirTime += Time::fixedDeltaTime();
}

// Adds the spin of "spine1" once per step, without scaling by the step time. At a steady 12 per
// step the sum is 360 after 30 steps, which is not yet enough, and the 31st scores the flip.
// Turning back cancels earlier spin. The flip count carries on across flights, so each flip pays
// more than the last.
void StickMan::StepFlip() {
  _rotation += Part("spine1")->GetComponent<Rigidbody>()->angularVelocity().z;
  if (std::abs(_rotation) > kFlipDegrees && !IsTorn("spine3") && !IsTorn("spine2")) {
    _rotation = 0.0f;
    if (RunEvents* run = Run()) {
      run->AddScore(RoundHalfEven(settings._FlipScore * (_FlipCount + 1.0f)), ScoreEnum::Flip, this);
    }
    _FlipCount += 1.0f;
  }
}

bool StickMan::StepVehicleReach() {
  // Leaving is final: once out of reach, coming back near a vehicle does not bring the riding
  // posture back, and the overlap test is no longer run.
  if (_IsLeftVehicle) return false;
  const Vec3 at = Part("spine1")->transform().position();
  // The stick man's own parts fill the circle and are never vehicle parts: leaving them out
  // spares an exact overlap test each.
  const auto onVehicle = [](const Collider& collider) {
    // Vehicle parts carry their colliders on their own node or on a child of it.
    if (VehiclePartOn(collider.gameObject()) != nullptr) return true;
    const Transform* up = collider.transform().parent();
    return up != nullptr && VehiclePartOn(up->gameObject()) != nullptr;
  };
  if (Physics::OverlapSphereAny(at, kVehicleReach, ~Layer::MaskOf(Layer::StickMan), onVehicle)) return true;
  _IsLeftVehicle = true;
  return false;
}

// Picks by priority: a hit head or torn upper body goes limp, then riding, then flight, then
// bracing for ground ahead. "head" enters _BrokenBones on its first reported hit, whatever the
// damage.
StickMan::Type StickMan::ChoosePosture(bool nearVehicle) const {
  if (_BrokenBones.count("head") != 0 || IsTorn("head") || IsTorn("spine3") || IsTorn("spine2")) return Type::Relax;
  // True only when hand grips were made and are now gone. A stick man that never gripped by hand
  // has an empty list and may still ride.
  const bool letGo = !_IsHolderVehicle && !_HolderJoint.empty();
  if (nearVehicle && !letGo) return Type::OnVehicle;
  StickManPart* head = Part("head");
  Rigidbody* headBody = head != nullptr ? head->GetComponent<Rigidbody>() : nullptr;
  if (headBody == nullptr) return Type::Relax;
  // Looks where the head will be in half a second: at speed 10 that is 5 units along the path of
  // "spine1".
  const Vec3 ahead = head->transform().position() + kLookAheadSeconds * Part("spine1")->GetComponent<Rigidbody>()->velocity();
  bool groundAhead = _IsGround;
  if (!groundAhead) {
    for (Collider* collider : Physics::OverlapSphere(ahead, kLookAheadRadius)) {
      if (IsGroundObject(collider->gameObject())) {
        groundAhead = true;
        break;
      }
    }
  }
  if (!groundAhead) return Type::Fly;
  return glm::length(headBody->velocity()) > kDefendHeadSpeed ? Type::Defend : Type::Relax;
}

void StickMan::SetAnim(Type type) {
  // An unchanged posture must not restart its springs, as this runs on every step and the flailing
  // limbs would never get past their first target.
  if (type == _AnimType) return;
  _AnimType = type;
  // Every spring is cleared first, since the tables cover different parts and an old spring would
  // otherwise linger. Relax needs nothing more.
  for (auto& [partName, ref] : _AllStickPart) {
    if (StickManPart* part = ref.Get()) part->ClearSpring();
  }
  switch (type) {
    case Type::Fly:
      for (const FlailSpring& s : kFly) {
        if (StickManPart* part = Part(s.part)) {
          part->StartSpring({JointSpring{s.spring, s.damper, s.first}, JointSpring{s.spring, s.damper, s.second}},
                            {kFlySeconds, kFlySeconds});
        }
      }
      for (const PostureSpring& s : kFlySpine) {
        if (StickManPart* part = Part(s.part)) part->StartSpring(JointSpring{s.spring, s.damper, s.target});
      }
      break;
    case Type::Defend:
      for (const PostureSpring& s : kDefend) {
        if (StickManPart* part = Part(s.part)) part->StartSpring(JointSpring{s.spring, s.damper, s.target});
      }
      break;
    case Type::Relax:
      break;
    case Type::OnVehicle:
      for (const PostureSpring& s : kOnVehicle) {
        if (StickManPart* part = Part(s.part)) part->StartSpring(s.spring, s.damper);
      }
      break;
  }
}

// Scores a hit and decides whether it breaks a bone, slows time or draws a cry. A breaking hit
// pays its damage twice, once as Regular and once as BoneBreak.
void StickMan::PartOnHit(StickManPart& stickManPart, int damage) {
  if (!_IsStart) return;
  RunEvents* run = Run();
  if (run != nullptr) run->AddScore(damage, ScoreEnum::Regular, this);
  const std::string& partName = stickManPart.name();
  if (_BrokenBones.insert(partName).second && partName == "head") {
    // A blow to the head makes the stick man let go.
    DestroyAll(world(), _HolderJoint);
  }
  const bool showcase = ShowcasePlaying(world());
  // Takes the part's multiplier back out, so the thresholds mean the same for every part: damage
  // 60 at multiplier 2 is compared as 30.
  const float raw = static_cast<float>(damage) / stickManPart.settings.DmgMultiplier;
  if (raw > static_cast<float>(settings.BreakDmg) && !stickManPart._IsTeared) {
    ++_TotalBoneBreak;
    if (!IsTorn("head") && !IsTorn("spine3") && !IsTorn("spine2") &&
        Contains(settings.BonesToSlowmo, stickManPart.Desc()) && !showcase) {
      SlowMo();
    }
    if (run != nullptr) run->AddScore(damage, ScoreEnum::BoneBreak, this);
  }
  AudioSource* scream = settings._AudioScream.Get();
  const bool screaming = scream != nullptr && scream->isPlaying();
  if (!screaming && _BrokenBones.count("head") == 0 && raw > static_cast<float>(settings.MinDmg) &&
      _AnimType != Type::Fly && Random::Range(0, 2) == 1 &&
      (stickManPart.Desc() == "Head" || stickManPart.Desc() == "Spine") && !showcase && settings._SoundOuch) {
    // Full strength is reached at one and a half times MinDmg: with MinDmg 20, a raw hit of 24
    // plays at 0.8 and one of 30 or more at 1.
    settings._SoundOuch->Play(settings._SoundOuchHit, Clamp01(raw / (static_cast<float>(settings.MinDmg) * 1.5f)));
  }
}

void StickMan::PartOnTear(StickManPart& stickManPart) {
  // Recorded before scoring, so the part counts itself: at multiplier 1 the first tear pays 75 * 5
  // = 375 and the second 450.
  TearedParts.push_back(stickManPart.name());
  const int points = TruncToInt(static_cast<double>(stickManPart.settings.DmgMultiplier) * 75.0 *
                                static_cast<double>(TearedParts.size() + 4));
  if (RunEvents* run = Run()) run->AddScore(points, ScoreEnum::Dismembered, this);
}

// Starts at most one scream per flight; _IsScreamPlay stays set until StepAir sees the ground. The
// pitch is only stored here, and Update applies it.
void StickMan::Scream(float pitch) {
  AudioSource* scream = settings._AudioScream.Get();
  if (!SoundEnabled() || ShowcasePlaying(world()) || scream == nullptr || scream->isPlaying() || _IsScreamPlay) return;
  scream->volume = 0.4f;
  _IsScreamPlay = true;
  _screamPitch = pitch;
  scream->Play();
}

void StickMan::StopScream() {
  AudioSource* scream = settings._AudioScream.Get();
  if (SoundEnabled() && scream != nullptr && scream->isPlaying()) scream->Stop();
}

void StickMan::SlowMo() {
  if (!SlowEnabled()) return;
  Time::SetTimeScale(kSlowScale);
  // The handle is kept so that OnDestroy can tell whether the slow motion is still running and
  // restore normal speed.
  slowTime_ = StartRoutine(SlowTime());
}

Routine StickMan::SlowTime() {
  co_await WaitSeconds(kSlowSeconds);
  Time::SetTimeScale(1.0f);
}

void StickMan::Update() {
  if (AudioSource* scream = settings._AudioScream.Get()) {
    // The voice drops with slowed time: pitch 1 at time scale 0.2 plays at 0.2.
    const float pitch = Time::timeScale() * _screamPitch;
    if (scream->pitch != pitch) scream->pitch = pitch;
  }
  // Clears the flag after the last hand grip is gone, which lets ChoosePosture leave the riding
  // posture even close to the vehicle.
  if (_IsStart && _IsHolderVehicle && !_CheckHolder()) _IsHolderVehicle = false;
  HandleKeys();
}

void StickMan::HandleKeys() {
  if (Input::GetKeyDown(Key::C)) {
    isBoneShow = !isBoneShow;
    for (auto& [partName, ref] : _AllStickPart) {
      if (StickManPart* part = ref.Get()) part->SetBone(isBoneShow);
    }
  }
  if (Input::GetKeyDown(Key::A)) SetBloodShown(!isBlood);
  if (Input::GetKeyDown(Key::S)) {
    // The switch is given the new value before the field flips, so both end up equal.
    SetSlowEnabled(!isSlow);
    isSlow = !isSlow;
  }
}

}  // namespace bf
