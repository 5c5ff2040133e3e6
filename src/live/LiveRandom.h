#pragma once
// The live features' own random stream. It starts from the world's seed but
// is apart from the world's generator, so drawing a mission or a daily gift
// never shifts the draws of a run: a run replays from its seed whatever the
// save holds.
#include "platform/core/Random.h"

namespace bf {

class World;

RandomGenerator& LiveRandom(World& world);

}  // namespace bf
