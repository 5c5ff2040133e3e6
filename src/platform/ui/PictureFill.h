#pragma once
// The part of a picture's rectangle that a fill amount shows, as a triangle
// fan: point 0 is the fan's centre and each pair of following neighbours
// closes a triangle with it. An empty fan shows nothing.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace bf {

enum class PictureFillMethod { None, Horizontal, Vertical, Radial360 };

// origin: Horizontal 0 = from the left, 1 = from the right; Vertical 0 = from
// the bottom, 1 = from the top; Radial360 0 = bottom, 1 = right, 2 = top,
// 3 = left, turning clockwise or not from there. amount is clamped to 0..1.
std::vector<Vec2> FillFan(const Rect& rect, PictureFillMethod method, float amount, int origin, bool clockwise);

// The part of a polygon inside a rectangle (none when nothing is).
std::vector<Vec2> ClipToRect(const std::vector<Vec2>& polygon, const Rect& rect);

}  // namespace bf
