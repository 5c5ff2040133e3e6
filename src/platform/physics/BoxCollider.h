#pragma once
// A box; `size` is the full extent along x and y (z is ignored).
#include "platform/physics/Collider.h"

namespace bf {

class BoxCollider final : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace bf
