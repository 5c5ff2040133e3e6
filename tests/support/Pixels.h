#pragma once
// Reading colours out of a screenshot (PngImage, first row at the top).
#include "platform/render/PngFile.h"

namespace bf::test {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const PngImage& image, int x, int y);
bool Near(const Rgb& a, const Rgb& b, int tolerance);
// Pixels of [x0, x1) x [y0, y1) within `tolerance` of `colour`.
int CountNear(const PngImage& image, int x0, int y0, int x1, int y1, const Rgb& colour, int tolerance);
// Pixels of [x0, x1) x [y0, y1) with a channel above `level`.
int CountBright(const PngImage& image, int x0, int y0, int x1, int y1, int level);
// Pixels of [x0, x1) x [y0, y1) that differ between two images of one size.
int CountDifferent(const PngImage& a, const PngImage& b, int x0, int y0, int x1, int y1, int tolerance);

}  // namespace bf::test
