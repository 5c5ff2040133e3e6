#pragma once
// An arrow of a trap or a turret. It waits until shot, then flies straight
// along its local -x (its tip) until it hits something: it sticks in body
// parts, ground and bodies, and shoves what it hits.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Collider;
class FixedJoint;
class Rigidbody;

class Arrow : public Component {
 public:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void Shot();
  // Gives the arrow back to the object pool.
  void RecycleArrow();
  // Back to waiting as when it was made: not flying, stuck in nothing, its
  // collider and body as at creation. A pooled arrow carries its last flight otherwise.
  void ReadyToShoot();

  // What scene data sets.
  struct Settings {
    float _speed = 200.0f;  // units per second; also scales damage and push
    float _damage = 1.0f;
    float _Force = 1.0f;
  };
  Settings settings;

  // One flight; a pooled arrow starts its next one afresh.
  struct State {
    bool _isFlying = false;
    Vec2 _ShotPosition{0.0f};
  };
  State state;

  Ref<Collider> _collider;
  Ref<Rigidbody> _Rigi;

 private:
  void Hit(Collider& other);
  void StickTo(Rigidbody* body);
  Ref<FixedJoint> joint_;
  bool colliderEnabledAtStart_ = false;
  bool colliderTriggerAtStart_ = false;
  bool kinematicAtStart_ = true;
};

}  // namespace bf
