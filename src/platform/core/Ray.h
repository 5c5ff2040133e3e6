#pragma once
// A half-line from an origin along a unit direction (screen-point rays, ray casts).
#include "platform/core/Math.h"

namespace bf {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace bf
