// Cost of one physics step, physics and game logic together, while a stick
// man rides each vehicle of the catalogue into a wall at a full bar.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CrashRide.h"
#include "SolverTally.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf::bench {
namespace {

// Launch, crash and the pieces settling: about three seconds.
constexpr int kStepsPerRun = 180;

std::unique_ptr<World> Launch(const Ride& ride) {
  auto world = std::make_unique<World>();
  AddGround(*world, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(400.0f, 1.0f, 1.0f));
  std::vector<Rider> riders{PlaceRider(*world, ride, 0.0f)};
  PoseAndLaunch(*world, riders);
  return world;
}

void BM_VehicleCrashStep(benchmark::State& state, const Ride& ride) {
  log::SetLevel(spdlog::level::err);
  std::unique_ptr<World> world = Launch(ride);
  int steps = 0;
  long long physicsSteps = 0;
  SolverTally tally;
  for (auto _ : state) {
    // Slow motion after a hard hit spreads a step over several frames; time whole steps.
    const long long before = world->time().physicsStepCount;
    while (world->time().physicsStepCount == before) world->Tick(kFrame);
    tally.Add(*world);
    ++physicsSteps;
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      world = Launch(ride);
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["steps"] = static_cast<double>(physicsSteps);
  tally.Report(state);
}

const bool kBenchmarks = [] {
  for (const Ride& ride : Rides()) {
    benchmark::RegisterBenchmark(("BM_VehicleCrashStep/" + ride.file).c_str(), BM_VehicleCrashStep, ride)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace bf::bench
