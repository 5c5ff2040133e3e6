#pragma once
// A piston: ground that a tween moves (set in scene data). It comes back at
// its authored size whenever it is switched on.
#include "hazards/Ground.h"
#include "platform/core/Math.h"

namespace bf {

class Piston : public Ground {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  Vec3 scale_{1.0f};
};

}  // namespace bf
