#pragma once
// One brick of a wall. Bricks are held in place until the ground or the stick
// man hits one; then the whole wall (every brick under the same parent) falls.
#include "platform/core/Component.h"

namespace bf {

class Rigidbody;

class BrickWall : public Component {
 public:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  // Frees the brick's position, keeping it in the plane.
  void Release();

  Ref<Rigidbody> _rigi;
  bool _isHit = false;
};

}  // namespace bf
