#pragma once
// The engine's one random generator. Game code draws from it; only the
// platform seeds it (tests, --seed), so a run replays from its seed.
#include <cstdint>
#include <random>

namespace bf {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Integer in [a, b): b is excluded. Returns a when the range is empty.
  int Range(int a, int b);
  // Real in [a, b]: both ends included.
  float Range(float a, float b);
  // Real in [0, 1].
  float Value();

 private:
  std::mt19937 engine_;
};

// Draws from the current world's generator.
namespace Random {
int Range(int a, int b);
float Range(float a, float b);
float Value();
}  // namespace Random

}  // namespace bf
