#pragma once
// Replaying a tween from its start, whichever way it ran last.
#include "platform/tween/Tween.h"

namespace bf {

inline void ReplayForward(Tween& tween) {
  tween.PlayForward();  // the direction first: the reset goes to that direction's start
  tween.ResetToBeginning();
}

}  // namespace bf
