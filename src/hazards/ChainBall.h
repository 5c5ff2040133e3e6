#pragma once
// A ball on a chain, kept in the plane: any tilt about x or y is taken out
// every frame.
#include "platform/core/Component.h"

namespace bf {

class Rigidbody;

class ChainBall : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<Rigidbody> _rigi;
};

}  // namespace bf
