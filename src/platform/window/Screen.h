#pragma once
// The game's screen: the letter-boxed area of the window that keeps the
// 1280x720 design aspect, in pixels. Headless runs keep the design size.
// Screen coordinates start at the bottom-left corner and grow right and up.
#include "platform/core/Math.h"

namespace bf {

namespace Screen {
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 720;

int width();
int height();
// Pixels per design pixel (1 at 1280x720).
float scale();
// Set by the window host on start and on every resize (and by tests).
void SetSize(int widthPixels, int heightPixels);

// The display stays on while the game runs (no screen saver, no dimming).
void NeverSleep();
// Frames a second the window host aims at when the display does not pace it.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
}  // namespace Screen

}  // namespace bf
