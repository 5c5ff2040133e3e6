#pragma once
// A render back-end that does the CPU work of the GL one (each camera's draw
// list tessellated into a mesh) without a GPU, so frame benchmarks run headless.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/RenderBackend.h"
#include "platform/window/Screen.h"

namespace bf::bench {

class TessellatingBackend : public RenderBackend {
 public:
  void BeginFrame(int, int) override { commands = 0; }
  void DrawCamera(const Camera& camera, const DrawList& list) override {
    commands += list.size();
    mesh_.Build(list, PixelScaleOf(camera, Screen::height()));
    benchmark::DoNotOptimize(mesh_.vertices().data());
  }
  void EndFrame() override {}
  std::size_t commands = 0;  // of the last frame, all cameras

 private:
  MeshBuilder mesh_;
};

}  // namespace bf::bench
