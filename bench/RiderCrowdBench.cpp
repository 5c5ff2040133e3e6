// Cost of one physics step of a hundred stick men riding the catalogue's
// vehicles side by side on one long map, each into its own wall, with every
// game component live: damage, ground links, grips and scores
// reported into one run controller stand-in.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CrashRide.h"
#include "SolverTally.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/RunEventsStandIn.h"

namespace bf::bench {
namespace {

constexpr int kRiders = 100;
// Far enough apart that no two crashes meet.
constexpr float kSpacing = 40.0f;
// Launch, crash and the pieces settling: about three seconds.
constexpr int kStepsPerRun = 180;

struct Crowd {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::unique_ptr<test::RunEventsStandIn> run = std::make_unique<test::RunEventsStandIn>(*world);
  std::size_t bodies = 0;
};

std::unique_ptr<Crowd> Launch(const std::vector<Ride>& rides) {
  auto crowd = std::make_unique<Crowd>();
  World& world = *crowd->world;
  crowd->run->started = true;
  const float length = kRiders * kSpacing;
  AddGround(world, "Ground", Vec3(length / 2.0f - 100.0f, -0.5f, 0.0f), Vec3(length + 400.0f, 1.0f, 1.0f));
  std::vector<Rider> riders;
  for (int i = 0; i < kRiders; ++i) {
    riders.push_back(PlaceRider(world, rides[i % rides.size()], kSpacing * static_cast<float>(i)));
  }
  crowd->run->stickMan = riders.front().man;
  PoseAndLaunch(world, riders);
  return crowd;
}

void BM_RiderCrowdStep(benchmark::State& state) {
  log::SetLevel(spdlog::level::err);
  const std::vector<Ride> rides = Rides();
  if (rides.empty()) {
    state.SkipWithError("the vehicle catalogue cannot be read");
    return;
  }
  std::unique_ptr<Crowd> crowd = Launch(rides);
  int steps = 0;
  SolverTally tally;
  for (auto _ : state) {
    World& world = *crowd->world;
    // Slow motion after a hard hit spreads a step over several frames; time whole steps.
    const long long before = world.time().physicsStepCount;
    while (world.time().physicsStepCount == before) world.Tick(kFrame);
    tally.Add(world);
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      crowd.reset();
      crowd = Launch(rides);
      steps = 0;
      state.ResumeTiming();
    }
  }
  state.counters["riders"] = kRiders;
  // Points reported in the run under way: the scoring path was live.
  state.counters["scores"] = static_cast<double>(crowd->run->scores.size());
  tally.Report(state);
}
BENCHMARK(BM_RiderCrowdStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bf::bench
