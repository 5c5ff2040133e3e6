// Cost of one physics step (one frame of 1/60 s, which runs exactly one step)
// with stick man rigs on their vehicles: one rig, and a hundred side by side.
#include <benchmark/benchmark.h>

#include <memory>

#include "RagdollRig.h"
#include "SolverTally.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf::bench {
namespace {

// A run lasts about ten seconds; after that the scene is rebuilt, untimed, so
// every measured step is one of a live run.
constexpr int kStepsPerRun = 600;

std::unique_ptr<World> MakeScene(int rigs) {
  auto world = std::make_unique<World>();
  for (int i = 0; i < rigs; ++i) BuildRagdollRig(*world, 300.0f * static_cast<float>(i));
  world->Tick(1.0f / 60.0f);  // wake everything and take the first step
  return world;
}

void BM_PhysicsStep(benchmark::State& state) {
  log::SetLevel(spdlog::level::warn);
  const int rigs = static_cast<int>(state.range(0));
  std::unique_ptr<World> world = MakeScene(rigs);
  int steps = 0;
  SolverTally tally;
  for (auto _ : state) {
    world->Tick(1.0f / 60.0f);
    tally.Add(*world);
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      world.reset();
      world = MakeScene(rigs);
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["rigs"] = rigs;
  tally.Report(state);
}

BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bf::bench
