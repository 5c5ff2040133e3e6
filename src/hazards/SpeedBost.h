#pragma once
// A speed booster: a vehicle that drives through it gets a short forward push.
// A moving booster travels between path points on a position tween.
#include <vector>

#include "platform/core/Component.h"

namespace bf {

class TweenPosition;

class SpeedBost : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  // Moves on to the next path point (called at the end of the tween).
  void LoopMove();

  // What scene data sets.
  struct Settings {
    float _force = 1000.0f;  // along world x
    std::vector<Ref<Transform>> transforms;
    Ref<TweenPosition> _TransMove;
  };
  Settings settings;

  int i = 0;
};

}  // namespace bf
