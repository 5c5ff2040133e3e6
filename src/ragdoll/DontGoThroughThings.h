#pragma once
// Anti-tunnelling guard of a fast body part: when a step moved the body
// further than its smallest extent, a ray along that move finds what it
// passed through and puts the body back just in front of it.
#include <cstdint>

#include "platform/core/Component.h"

namespace bf {

class Rigidbody;

class DontGoThroughThings : public Component {
 public:
  std::uint32_t layerMask = 0xFFFFFFFFu;  // scene data: the layers the part must not pass through
  float skinWidth = 0.1f;
  float minimumExtent = 0.0f;
  float partialExtent = 0.0f;
  float sqrMinimumExtent = 0.0f;
  Vec3 previousPosition{0.0f};  // of the centre of mass, at the last step
  Ref<Rigidbody> myRigidbody;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace bf
