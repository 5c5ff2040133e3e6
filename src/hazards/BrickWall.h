#pragma once
// One brick of a wall. Bricks are held in place until something on one of
// the releasing layers hits one; then the whole wall (every brick under the
// same parent) falls.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsLayers.h"

namespace bf {

class Rigidbody;

class BrickWall : public Component {
 public:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  // Frees the brick's position, keeping it in the plane.
  void Release();

  // Scene data: the layers whose touch brings the wall down (bit n for layer
  // n); the ground and the stick man unless the content says more.
  std::uint32_t releaseLayers = Layer::MaskOf(Layer::Ground) | Layer::MaskOf(Layer::StickMan);
  Ref<Rigidbody> _rigi;
  bool _isHit = false;
};

}  // namespace bf
