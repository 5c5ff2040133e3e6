#pragma once
// A lever that swings up when something lands on its far end and catapults it.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

class TweenRotation;

class Lever : public Component {
 public:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  // Re-arms the lever.
  void acacacac();

  // Catapult direction for a contact at p of a body at q (x and y only).
  static Vec3 CatapultDirection(const Vec3& p, const Vec3& q, bool isLeft);

  // What scene data sets.
  struct Settings {
    Ref<TweenRotation> tweenRotation;  // none: the lever's own
    float _Force = 1000.0f;
    ForceMode _ForceMode = ForceMode::Force;
    int _BounceFrames = 5;    // push length in physics steps
    float _TimeDelay = 2.0f;  // scaled seconds before it can fire again
    bool _IsLeft = false;     // mirrors the catapult in x
    Ref<Transform> _1;        // only contacts above this marker fire the lever
  };
  Settings settings;

  bool _Ishit = false;

 private:
  Ref<TweenRotation> swing_;  // the authored tween, else the lever's own
};

}  // namespace bf
