#pragma once
// A capsule: a box with round ends. `height` is the full length including the
// caps, `direction` the long axis (0 = x, 1 = y; 2 = z lies across the plane
// and gives a circle).
#include "platform/physics/Collider.h"

namespace bf {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int direction);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace bf
