#pragma once
// A line of segments through `points` (local space), for ground. Bodies slide
// along the joins without catching on them. With `loop` the last point joins
// the first. Edges are always static-like surfaces; use them on objects
// without a body or on kinematic bodies.
#include <vector>

#include "platform/physics/Collider.h"

namespace bf {

class EdgeCollider final : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  std::vector<Vec2> GetPoints() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool loop_ = false;
};

}  // namespace bf
