/*
 * Turns raw 32-bit draws into ranged values, and forwards the free functions to the current
 * world's generator.
 */
#include "platform/core/Random.h"

#include "platform/core/World.h"

namespace bf {

// An empty range draws nothing, and a rejected number still counts in draws(). For a span of 3 the
// limit is 4294967295, so just the topmost raw value is drawn again.
int RandomGenerator::Range(int a, int b) {
  if (b <= a) return a;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection sampling keeps every value equally likely.
  std::uint64_t limit = (0x100000000ull / span) * span;
  std::uint64_t x;
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

// Dividing by the largest raw value makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

float RandomGenerator::Range(float a, float b) { return a + (b - a) * Value(); }

namespace Random {
int Range(int a, int b) { return World::Current().Rng().Range(a, b); }
float Range(float a, float b) { return World::Current().Rng().Range(a, b); }
float Value() { return World::Current().Rng().Value(); }
}  // namespace Random

}  // namespace bf
