#pragma once
// Replaying tweens from their start, whichever way they ran last.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace bf {

// Plays forward from `from`, or in reverse from `to`.
inline void Replay(Tween& tween, bool forward) {
  tween.Play(forward);  // the direction first: the rewind goes to that direction's start
  tween.ResetToBeginning();
}

// Every tween on each node, forward from its start (a panel's opening animation).
inline void ReplayAll(const std::vector<Ref<GameObject>>& nodes) {
  for (const Ref<GameObject>& node : nodes) {
    if (!node) continue;
    for (Tween* tween : node->GetComponents<Tween>()) Replay(*tween, true);
  }
}

}  // namespace bf
