#pragma once
// A convex polygon given by its corners in local space (any order; the convex
// hull is used). More than eight corners are split into a fan of pieces.
#include <vector>

#include "platform/physics/Collider.h"

namespace bf {

class PolygonCollider final : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  std::vector<Vec2> GetPoints() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace bf
