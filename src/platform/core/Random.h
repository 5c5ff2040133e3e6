#pragma once
// The engine's one random generator. Game code draws from it; only the
// platform seeds it (tests, --seed), so a run replays from its seed.
#include <cstdint>
#include <random>

namespace bf {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed), seed_(seed) {}
  void Seed(std::uint32_t seed) {
    engine_.seed(seed);
    seed_ = seed;
    draws_ = 0;
  }
  std::uint32_t seed() const { return seed_; }
  // How many raw numbers were drawn since the last seeding: with the seed, the
  // whole state, small enough to keep in a replay.
  std::uint64_t draws() const { return draws_; }
  // The state after `draws` raw numbers from `seed`.
  void Restore(std::uint32_t seed, std::uint64_t draws) {
    Seed(seed);
    engine_.discard(draws);
    draws_ = draws;
  }
  // Integer in [a, b): b is excluded. Returns a when the range is empty.
  int Range(int a, int b);
  // Real in [a, b]: both ends included.
  float Range(float a, float b);
  // Real in [0, 1].
  float Value();

 private:
  std::uint32_t Next() {
    ++draws_;
    return static_cast<std::uint32_t>(engine_());
  }

  std::mt19937 engine_;
  std::uint32_t seed_;
  std::uint64_t draws_ = 0;
};

// Draws from the current world's generator.
namespace Random {
int Range(int a, int b);
float Range(float a, float b);
float Value();
}  // namespace Random

}  // namespace bf
