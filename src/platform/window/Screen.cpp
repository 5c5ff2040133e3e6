/*
 * Keeps the screen size and target frame rate as process-wide values behind free functions. The
 * setters clamp to at least 1, so the frame loop can divide by the rate.
 */
#include "platform/window/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace bf::Screen {

namespace {
int gWidth = kDesignWidth;
int gHeight = kDesignHeight;
int gTargetFrameRate = 60;
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
// Height alone is enough while the size keeps the design aspect: 1080 pixels give 1.5.
float scale() { return static_cast<float>(gHeight) / kDesignHeight; }

void SetSize(int widthPixels, int heightPixels) {
  gWidth = std::max(1, widthPixels);
  gHeight = std::max(1, heightPixels);
}

void NeverSleep() {
  // Headless there is no display to keep on.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_DisableScreenSaver();
}

int targetFrameRate() { return gTargetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { gTargetFrameRate = std::clamp(framesPerSecond, 1, 1000); }

}  // namespace bf::Screen
