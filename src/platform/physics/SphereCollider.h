#pragma once
// A circle in the plane (the sphere's section at z = 0).
#include "platform/physics/Collider.h"

namespace bf {

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace bf
