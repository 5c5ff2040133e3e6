// CPU cost of one drawn frame: the world's tick (particles and UI layout
// included), the gathering and sorting of every camera's draw list, and the
// tessellation the GL back-end does before it uploads (no GPU calls, so it
// runs headless).
#include <benchmark/benchmark.h>

#include <string>

#include "TessellatingBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace bf::bench {
namespace {

constexpr int kSprites = 2000;
constexpr int kBackgroundQuads = 140;
constexpr int kLabels = 50;
constexpr int kParticles = 500;

// Returns the camera so that the caller can set what only one of them needs, such as isMain or
// orthographicSize.
Camera* AddCamera(World& world, const char* name, bool ortho, float depth, int mask) {
  GameObject* o = world.CreateGameObject(name);
  o->transform().SetPosition({0, 0, -10});
  auto* c = o->AddComponent<Camera>();
  c->orthographic = ortho;
  c->depth = depth;
  c->cullingMask = mask;
  return c;
}

void BM_RenderFrame(benchmark::State& state) {
  log::SetLevel(spdlog::level::warn);
  World world;
  auto backend = std::make_unique<TessellatingBackend>();
  // Taken before the move below, which hands the pointer on but leaves the object where it is. The
  // reference is good only while the world's render system lives, so the counter is read before
  // the function ends.
  const TessellatingBackend& drawn = *backend;
  world.AddSystem(std::make_unique<RenderSystem>(world, std::move(backend)));
  AddCamera(world, "far", false, -2, LayerBit(kLayerBackgroundFar));
  AddCamera(world, "near", false, -1, LayerBit(kLayerBackgroundNear));
  // Draws everything except the UI layer and layers 30 and 31; without the UI bit in the mask, the
  // labels would be drawn by this camera as well as by the UI one.
  AddCamera(world, "main", true, 0, ~(LayerBit(kLayerUI) | LayerBit(30) | LayerBit(31)))->isMain = true;
  AddCamera(world, "ui", true, 10, LayerBit(kLayerUI))->orthographicSize = 360.0f;

  const ShapeKind kinds[] = {ShapeKind::Box, ShapeKind::Circle, ShapeKind::Capsule, ShapeKind::RoundedBox};
  for (int i = 0; i < kSprites; ++i) {
    GameObject* o = world.CreateGameObject("sprite");
    // Rows of 50, 40 of them: sprite 0 is at (-7.5, -4) and sprite 1999 at (7.2, 3.8).
    o->transform().SetPosition({static_cast<float>(i % 50) * 0.3f - 7.5f, static_cast<float>(i / 50) * 0.2f - 4.0f, 0});
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = kinds[i % 4];
    s->size = {0.3f, 0.15f};
    s->radius = 0.1f;
    s->outlineWidth = i % 3 == 0 ? 0.02f : 0.0f;
    // Neighbours in creation order get different sorting orders, so the draw list needs real
    // sorting. The cycles of 4 shapes, 3 outline cases and 7 orders share no factor, so all 84
    // combinations occur.
    s->sortingOrder = i % 7;
  }
  for (int i = 0; i < kBackgroundQuads; ++i) {
    GameObject* o = world.CreateGameObject("quad");
    // Even quads go to one background camera and odd ones to the other, 70 each.
    o->SetLayer(i % 2 == 0 ? kLayerBackgroundNear : kLayerBackgroundFar);
    o->transform().SetPosition({static_cast<float>(i % 14) * 3.0f - 20.0f, static_cast<float>(i / 14) * 2.0f - 8.0f,
                                static_cast<float>(i % 50)});
    // Multiplied before the remainder is taken, so quad 10 turns by 370 % 360 = 10 degrees and the
    // quads lie at varied angles.
    o->transform().SetRotation(QuatFromZ(static_cast<float>(i * 37 % 360)));
    o->AddComponent<SpriteRenderer>()->size = {4, 4};
  }
  // UI labels on a canvas, laid out as in the game.
  std::string labels;
  for (int i = 0; i < kLabels; ++i) {
    // Doubled braces come out as single JSON braces. The comma goes before each label but the
    // first, since a trailing one would not be valid JSON. Label 49 lands at (440, 240) and reads
    // 6125.
    labels += fmt::format(R"({}{{"name": "L{}", "components": [
        {{"type": "RectTransform", "sizeDelta": [220, 50], "anchoredPosition": [{}, {}]}},
        {{"type": "Label", "text": "Очки {} points", "fontSize": 24}}]}})",
                          i == 0 ? "" : ",", i, (i % 5) * 220 - 440, (i / 5) * 60 - 300, i * 125);
  }
  auto canvas = world.resources().ParseTemplate(
      R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [)" + labels +
          "]}",
      "bench canvas");
  world.Instantiate(TemplateRef(canvas));
  GameObject* sparks = world.CreateGameObject("sparks");
  auto* particles = sparks->AddComponent<ParticleSystem>();
  particles->maxParticles = kParticles;
  // Long enough that no particle expires while the benchmark runs, so the 500 emitted below stay
  // alive and frames carry the same load.
  particles->startLifetime = FloatRange(1e6f);
  particles->startSpeed = FloatRange(0.01f);
  particles->burstCount = 0;
  particles->Emit(kParticles);

  world.Tick(1.0f / 60.0f);  // first frame: starts, text metrics cached
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  // The back-end clears this count at the start of each frame, so it is the last frame's figure
  // and needs no division by the iterations.
  state.counters["draw_commands"] = static_cast<double>(drawn.commands);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bf::bench

