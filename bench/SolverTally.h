#pragma once
// Adds up what the physics solver worked on over a benchmark's steps and
// reports it as counters beside the step time: Box2D's own share of each step
// ("box2d_us", from its step profile) and how many moving bodies, awake
// bodies, contacts and touching contacts it had on average. Time minus
// box2d_us is what the game and its glue cost.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace bf::bench {

class SolverTally {
 public:
  // After a physics step of `world`.
  void Add(World& world);
  void Report(benchmark::State& state) const;

 private:
  long long steps_ = 0;
  double solverMilliseconds_ = 0.0;
  long long bodies_ = 0;
  long long awake_ = 0;
  long long contacts_ = 0;
  long long touching_ = 0;
};

}  // namespace bf::bench
