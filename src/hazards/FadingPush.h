#pragma once
// A short push that fades out: on n consecutive physics steps the body gets
// force x (1 - i/n) for i = 0 .. n-1, so the factors are 1, (n-1)/n, ..., 1/n.
// Start it on the component that owns the push; it ends with that component.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

// What the push does on a step when its body no longer exists.
enum class WhenBodyGone { EndPush, SkipStep };

// Factor of step i of an n-step push.
float FadingFactor(int i, int n);

Routine FadingPush(Ref<Rigidbody> body, Vec3 force, int steps, ForceMode mode, WhenBodyGone whenGone);

}  // namespace bf
