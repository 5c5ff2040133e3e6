#include "live/LiveRandom.h"

#include <memory>

#include "platform/core/World.h"

namespace bf {

namespace {

// Any fixed odd constant keeps this stream apart from the world's own.
constexpr std::uint32_t kLiveStreamSalt = 0x9e3779b9u;

struct LiveDraws {
  explicit LiveDraws(std::uint32_t seed) : rng(seed ^ kLiveStreamSalt) {}
  RandomGenerator rng;
};

}  // namespace

RandomGenerator& LiveRandom(World& world) {
  if (LiveDraws* draws = world.GetService<LiveDraws>()) return draws->rng;
  return world.SetService(std::make_unique<LiveDraws>(world.seed()))->rng;
}

}  // namespace bf
