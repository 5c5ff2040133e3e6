#pragma once
// A 14-part stick man with hinge springs gripping a two-wheeled vehicle with
// wheel motors, on its own stretch of ground: the load the physics step is
// sized for.
#include "platform/core/World.h"
#include "platform/core/Math.h"

namespace bf::bench {

// Builds one rig with its ground, offset along x by `originX`.
void BuildRagdollRig(World& world, float originX);

}  // namespace bf::bench
