#pragma once
// A bouncy pad: throws back what lands on it, harder the farther from its centre.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

class Bouncy : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
  // A pad switched off or removed stops its pushes.
  void OnDisable() override;

  // What scene data sets.
  struct Settings {
    float _BounceForce = 3000.0f;  // per unit of offset from the pad's centre
    ForceMode _ForceMode = ForceMode::Force;
    int _BounceFrames = 5;
  };
  Settings settings;
};

}  // namespace bf
