#pragma once
// One body part of the ragdoll: a shape on a rigid body, joined to its parent
// part by a hinge the physics engine breaks under load. It turns impacts (and
// hazards' hits, through _TakeDamage) into damage, flashes, shows a broken
// bone, sprays blood, notices when its hinge is gone (torn off) and drives
// its hinge spring for the stick man's postures.
//
// The part's node name ("head", "spine1", "armLU", ...) is its identity. Its
// picture (a ShapeRenderer, with the TweenColor of the hurt flash) sits on the
// part's node or, drawn off the joint, on its child "Look".
#include <string>
#include <vector>

#include "game/OwnedCallbacks.h"
#include "platform/core/Component.h"
#include "platform/physics/JointTypes.h"
#include "ragdoll/GroundCheck.h"

namespace bf {

class HingeJoint;
class ParticleSystem;
class RandomAudio;
class Rigidbody;
class ShapeRenderer;
class StickMan;
class TweenAlpha;
class TweenColor;

class StickManPart : public GroundCheck {
 public:
  // What scene data sets.
  struct Settings {
    Ref<ShapeRenderer> _bone;  // broken-bone overlay
    float DmgMultiplier = 1.0f;
    std::vector<Ref<TweenColor>> _ListTweenColor;
    Ref<RandomAudio> _SoundBodyHit;
    Ref<RandomAudio> _SoundBoneBreak;
    std::string _desc;  // "Head", "Spine", "Leg" or "Arm"
    // The hinge holds this many times the owner's _BreakForce: a spine or
    // neck carries half the body in every crash, a hand only itself.
    float BreakForceScale = 1.0f;
  };
  Settings settings;

  // Runtime state.
  Ref<ShapeRenderer> _thisSprite;
  Color _ColorDefault;
  Ref<HingeJoint> _hingleJoint;  // none for the root part, and once broken
  JointSpring _Joint;             // the hinge's authored spring
  Ref<Rigidbody> _rigi;
  Ref<StickMan> _stickMan;  // a part without an owner takes no damage
  bool _IsTeared = false;
  bool _IsHaveJoint = false;
  Ref<TweenColor> _tweenColor;
  Ref<TweenAlpha> _tweenAlphaBone;
  Ref<ParticleSystem> _tearBlood;
  Ref<ParticleSystem> _parentTearBlood;

  // Every hit of at least the owner's MinDmg, with the multiplied damage.
  OwnedCallbacks<StickManPart&, int> _Hit;
  // Once, when the part is torn off.
  OwnedCallbacks<StickManPart&> Tear;

  const std::string& Desc() const { return settings._desc; }
  void Init(StickMan& stickMan);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  // The damage entry of impacts and hazards. `Position` are the hit points
  // (blood sprays at each); plain impacts pass bloodAmount 1.
  void _TakeDamage(int dmg, const std::vector<Vec3>& Position, float bloodAmount);

  // Stops the spring sequence and puts the authored spring back (the spring stays on).
  void ClearSpring();
  // A looping sequence: spring i held for springduration[i] seconds of game time.
  void StartSpring(const std::vector<JointSpring>& spring, const std::vector<float>& springduration);
  // Switches the spring on with these values.
  void StartSpring(const JointSpring& jointSpring);
  // Stops the sequence and holds the current angle with this spring.
  void StartSpring(float springForce, float damper);

  void SetBone(bool _value);
  void IsBloodActice(bool _value);
  // How much of each blood burst the player's blood level lets through.
  float BloodShare() const;

 protected:
  bool RegistersLinkAtCreation() const override { return false; }

 private:
  Routine SpringSequence(std::vector<JointSpring> spring, std::vector<float> springduration);
  void CreateTearBlood(StickMan& owner, HingeJoint& hinge);
  void BreakBone(StickMan& owner, int dmg, bool showcase);
  void Flash(StickMan& owner);
};

}  // namespace bf
