/*
 * Computes the visible polygon of a partly filled rectangle and cuts polygons down to a rectangle.
 * FillFan turns the amount into a four-point quad for straight fills or hands over to Radial,
 * which walks round the rectangle's edge from a starting angle. ClipToRect works on its own,
 * taking any point list and trimming it side by side. Nothing here keeps state between calls.
 */
#include "platform/ui/PictureFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace bf {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::vector<Vec2> Quad(Vec2 lo, Vec2 hi) { return {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}; }

// Where a ray from the rectangle's centre at `angle` leaves it.
Vec2 Exit(const Rect& rect, float angle) {
  // The ray reaches the nearer of the two sides it heads for, so the smaller t wins. A component
  // near zero is skipped to avoid dividing by it; the other is then close to 1, so t is always
  // set.
  const Vec2 half = rect.size * 0.5f;
  const Vec2 d(std::cos(angle), std::sin(angle));
  float t = std::numeric_limits<float>::max();
  if (std::abs(d.x) > 1e-6f) t = std::min(t, half.x / std::abs(d.x));
  if (std::abs(d.y) > 1e-6f) t = std::min(t, half.y / std::abs(d.y));
  return rect.center() + d * t;
}

// With origin 0, clockwise and amount 0.5 on a square, start is -90 degrees and the sweep 180. The
// bottom-left corner lies 45 degrees along and the top-left 135, so both join; the others, at 225
// and 315, do not. The fan runs centre, bottom middle, those two corners, top middle.
std::vector<Vec2> Radial(const Rect& rect, float amount, int origin, bool clockwise) {
  const float start = (static_cast<float>(origin % 4) - 1.0f) * 0.25f * kTwoPi;  // 0 = bottom = -90 degrees
  const float sweep = amount * kTwoPi;
  const float turn = clockwise ? -1.0f : 1.0f;
  const Vec2 c = rect.center();
  // Corners passed on the way, ordered by how far along the sweep they lie.
  std::vector<std::pair<float, Vec2>> corners;
  for (const Vec2 corner : {rect.min, Vec2(rect.max().x, rect.min.y), rect.max(), Vec2(rect.min.x, rect.max().y)}) {
    const float angle = std::atan2(corner.y - c.y, corner.x - c.x);
    // The inner fmod can be negative, so a full turn is added and wrapped again, giving 0 up to
    // one turn.
    const float along = std::fmod(std::fmod(turn * (angle - start), kTwoPi) + kTwoPi, kTwoPi);
    if (along < sweep) corners.emplace_back(along, corner);
  }
  // The corners are gathered in rectangle order, but the outline must follow the sweep.
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> fan{c, Exit(rect, start)};
  for (const auto& [along, corner] : corners) fan.push_back(corner);
  fan.push_back(Exit(rect, start + turn * sweep));
  return fan;
}

}  // namespace

std::vector<Vec2> FillFan(const Rect& rect, PictureFillMethod method, float amount, int origin, bool clockwise) {
  // Without a fill method the amount is ignored and the whole rectangle shows.
  amount = method == PictureFillMethod::None ? 1.0f : Clamp01(amount);
  if (amount <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return {};
  const Vec2 lo = rect.min;
  const Vec2 hi = rect.max();
  switch (method) {
    case PictureFillMethod::None:
      return Quad(lo, hi);
    case PictureFillMethod::Horizontal: {
      const float w = rect.size.x * amount;
      // Width 200 at amount 0.25 gives w = 50: the right-hand 50 units for origin 1, the left-hand
      // 50 for any other origin.
      return origin == 1 ? Quad(Vec2(hi.x - w, lo.y), hi) : Quad(lo, Vec2(lo.x + w, hi.y));
    }
    case PictureFillMethod::Vertical: {
      const float h = rect.size.y * amount;
      return origin == 1 ? Quad(Vec2(lo.x, hi.y - h), hi) : Quad(lo, Vec2(hi.x, lo.y + h));
    }
    case PictureFillMethod::Radial360:
      return Radial(rect, amount, origin, clockwise);
  }
  return {};
}

std::vector<Vec2> ClipToRect(const std::vector<Vec2>& polygon, const Rect& rect) {
  // One half-plane per side of the rectangle, each keeping what lies inside it.
  struct Side {
    int axis;
    float bound;
    bool keepAbove;
  };
  const Side sides[] = {{0, rect.min.x, true}, {0, rect.max().x, false}, {1, rect.min.y, true}, {1, rect.max().y, false}};
  std::vector<Vec2> out = polygon;
  for (const Side& side : sides) {
    const auto inside = [&](const Vec2& p) { return side.keepAbove ? p[side.axis] >= side.bound : p[side.axis] <= side.bound; };
    std::vector<Vec2> in;
    // Each side clips what the previous one left; the swap also empties out for the new result.
    in.swap(out);
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Vec2& a = in[i];
      const Vec2& b = in[(i + 1) % in.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) {
        // The ends lie on different sides of the bound, so the divisor is not zero. From -10 to 30
        // with bound 0, t is 10 / 40 = 0.25.
        const float t = (side.bound - a[side.axis]) / (b[side.axis] - a[side.axis]);
        out.push_back(a + (b - a) * t);
      }
    }
  }
  // Fewer than three points enclose no area.
  if (out.size() < 3) out.clear();
  return out;
}

}  // namespace bf
