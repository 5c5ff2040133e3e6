/*
 * Applies a linearly shrinking force over several physics steps, looking the body up afresh on
 * each one because it may vanish between them.
 */
#include "hazards/FadingPush.h"

namespace bf {

float FadingFactor(int i, int n) { return 1.0f - static_cast<float>(i) / static_cast<float>(n); }

Routine FadingPush(Ref<Rigidbody> body, Vec3 force, int steps, ForceMode mode, WhenBodyGone whenGone) {
  for (int i = 0; i < steps; ++i) {
    if (Rigidbody* b = body.Get()) {
      b->AddForce(force * FadingFactor(i, steps), mode);
    } else if (whenGone == WhenBodyGone::EndPush) {
      co_return;
    }
    co_await NextPhysicsStep();
  }
}

}  // namespace bf
