#pragma once
// An object that sounds when a body part hits it; louder for harder hits.
#include "game/RandomAudio.h"

namespace bf {

class SoundHit : public RandomAudio {
 public:
  float _minForceToSound = 10.0f;  // relative speed below which the hit is silent
  float _maxForceToSound = 30.0f;  // relative speed of a full-volume hit

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bf
