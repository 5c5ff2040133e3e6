#include "platform/window/GameHost.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/PlayerScreenshots.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace bf {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A frame that took longer (a stall, a breakpoint) counts as this long.
constexpr double kLongestFrame = 0.1;
}  // namespace

bool WriteScreenshot(const GlBackend& backend, const std::string& file) {
  if (!WritePng(file, backend.ReadPixels())) {
    log::Error("screenshot could not be written to {}", file);
    return false;
  }
  log::Info("screenshot written to {}", file);
  return true;
}

void RunWindowFrames(Window& window, GlBackend& backend, int frames, const WindowFrame& step) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frame = 1; frames == 0 || frame <= frames; ++frame) {
    if (!window.PollEvents()) break;
    backend.SetTarget(window.drawableWidth(), window.drawableHeight(), window.viewport());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        std::clamp(static_cast<double>(now - last) / static_cast<double>(frequency), 0.0, kLongestFrame);
    last = now;
    if (!step(frame, elapsed)) break;
    window.Swap();
    if (!window.vsync()) {
      // No vsync: wait out the rest of the frame ourselves.
      const double frameSeconds = 1.0 / Screen::targetFrameRate();
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
      if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
  }
}

void HandleFullscreenKey(Window& window, const std::function<void()>& fullscreenKey) {
  if (!Input::GetKeyDown(Key::F11)) return;
  if (fullscreenKey) {
    fullscreenKey();
  } else {
    window.ToggleFullscreen();
  }
}

int RunInWindow(World& world, Window& window, const HostOptions& options) {
  auto created = GlBackend::Create(window.gles());
  if (!created) return 1;
  GlBackend* backend = created.get();
  auto* renderer = world.GetSystem<RenderSystem>();
  if (renderer == nullptr) renderer = world.AddSystem(std::make_unique<RenderSystem>(world));
  renderer->SetBackend(std::move(created));
  // Only a windowed run sounds; headless runs never open an audio device.
  AudioSystem::AddWithDevice(world);
  world.ProvideService<DisplayMode>(&window);

  // A run that takes pictures or plays a script ticks one frame per picture,
  // so it does not depend on the machine's speed; a player's run ticks the
  // whole frames the display's pace makes due.
  const bool fixedStep = !options.screenshot.empty() || !options.shots.empty() || options.beforeFrame;
  FrameClock clock;
  int result = 0;
  RunWindowFrames(window, *backend, options.frames, [&](int frame, double elapsed) {
    const int scripted = options.beforeFrame ? options.beforeFrame(frame) : frame;
    const int due = fixedStep ? 1 : clock.Due(elapsed);
    if (due == 0) world.Redraw();
    for (int i = 0; i < due; ++i) {
      world.Tick(kFrameSeconds);
      // The player's own picture, of the frame as drawn (its notice shows from the next one).
      if (Input::GetKeyDown(Key::F12)) SavePlayerScreenshot(world, backend->ReadPixels());
      HandleFullscreenKey(window, options.fullscreenKey);
    }
    if (frame == 1 && Camera::allCameras().empty()) log::Warn("nothing to draw: the scene has no enabled camera");
    if (frame == options.frames && !options.screenshot.empty() && !WriteScreenshot(*backend, options.screenshot)) {
      result = 1;
    }
    for (const auto& [at, file] : options.shots) {
      if (at == scripted && !WriteScreenshot(*backend, file)) result = 1;
    }
    return true;
  });
  world.WithdrawService<DisplayMode>(&window);
  // The back-end's GL objects go while the context still exists.
  renderer->SetBackend(nullptr);
  return result;
}

}  // namespace bf
