/*
 * Reads pixels out of screenshots and counts those that pass a test over a half-open rectangle.
 * The rectangle must lie within the image, or within both when two are compared.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cstdlib>

namespace bf::test {

Rgb PixelAt(const PngImage& image, int x, int y) {
  // Four bytes a pixel, row after row: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92.
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {p[0], p[1], p[2]};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  // Each channel is held to the tolerance by itself; 0 asks for equal colours.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int CountNear(const PngImage& image, int x0, int y0, int x1, int y1, const Rgb& colour, int tolerance) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Near(PixelAt(image, x, y), colour, tolerance) ? 1 : 0;
  }
  return count;
}

int CountDifferent(const PngImage& a, const PngImage& b, int x0, int y0, int x1, int y1, int tolerance) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Near(PixelAt(a, x, y), PixelAt(b, x, y), tolerance) ? 0 : 1;
  }
  return count;
}

int CountBright(const PngImage& image, int x0, int y0, int x1, int y1, int level) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgb p = PixelAt(image, x, y);
      count += std::max({p.r, p.g, p.b}) > level ? 1 : 0;
    }
  }
  return count;
}

}  // namespace bf::test
