// CPU cost of one drawn frame of a real run in the middle of its crash: the
// game scene on map 1, a stick man launched at a full bar on vehicle 14,
// blood and dust on; the world's tick, UI layout, every camera's draw list
// and the GL back-end's tessellation (no GPU calls, so it runs headless).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "TessellatingBackend.h"
#include "app/GameScene.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/SettingsStore.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/ForceBar.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"

namespace bf::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMap = 1;
constexpr int kVehicle = 14;
// The bar climbs for at most ten seconds before it reaches the top.
constexpr int kMaxChargeFrames = 600;
// The ride reaches its first obstacle about half a second after the launch;
// the frames timed are the two seconds after that.
constexpr int kFramesBeforeCrash = 30;
constexpr int kFramesTimed = 120;

struct Run {
  std::unique_ptr<World> world;
  const TessellatingBackend* drawn = nullptr;
};

// The run launched and riding into the crash; no world when the scene cannot be opened.
Run Launch() {
  Run out{std::make_unique<World>()};
  World& world = *out.world;
  world.SetService(SettingsStore::InMemory());
  auto backend = std::make_unique<TessellatingBackend>();
  out.drawn = backend.get();
  world.AddSystem(std::make_unique<RenderSystem>(world, std::move(backend)));
  if (!LoadGameScene(world) || !StartRun(world, kMap)) return {};
  GamePlayCTL& run = *world.GetService<GamePlayCTL>();
  Func& profile = *world.GetService<Func>();
  run.SetPoseWhenSelectNewVehicle(kVehicle, VehicleName(profile, kVehicle), false, true);
  if (!run.CurrentVehicle()) return {};
  world.Tick(kFrame);
  run.ClickForce();
  if (const ForceBar* bar = run.forceBar()) {
    for (int i = 0; i < kMaxChargeFrames && std::fabs(bar->Value() - 1.0f) > 0.02f; ++i) world.Tick(kFrame);
  }
  run.UnClick();
  for (int i = 0; i < kFramesBeforeCrash; ++i) world.Tick(kFrame);
  return out;
}

void BM_RunFrame(benchmark::State& state) {
  log::SetLevel(spdlog::level::err);
  Run run = Launch();
  if (!run.world) {
    state.SkipWithError("the game scene or its run cannot be opened");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    run.world->Tick(kFrame);
    if (++frames == kFramesTimed) {
      state.PauseTiming();
      run = Launch();
      frames = 0;
      state.ResumeTiming();
    }
  }
  state.counters["draw_commands"] = static_cast<double>(run.drawn->commands);
  // Bones broken so far in the run under way: the frames timed are of a crash.
  const StickMan* man = run.world->GetService<GamePlayCTL>()->CurrentStickMan();
  state.counters["bone_breaks"] = man ? man->_TotalBoneBreak : 0;
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bf::bench
