#pragma once
// The follow camera: glides after the stick man and zooms out the further the
// stick man runs ahead of it. The camera always stays at depth -10.
#include "platform/core/Component.h"

namespace bf {

class Camera;

class CameraFl : public Component {
 public:
  void LateUpdate() override;

  // Starts following `target` (none stops), jumping onto it.
  void SetTarGet(Transform* target);
  float OrthoSize() const;
  void SetOrthoSize(float size);

  Ref<Transform> _Target;
  bool _IsTargetFollow = true;
  Vec3 _Velocity{0.0f};
  Vec3 _newPosi{0.0f};
  float _time = 1.0f;  // smoothing time, seconds
  float _newOrtho = 0.0f;
  float _originOrtho = 0.0f;
  float _zoom = 0.1f;  // zoom growth per unit of distance
  float _orthoVelocity = 0.0f;

  static constexpr float kDepth = -10.0f;
  static constexpr float kFollowOrtho = 8.0f;

 private:
  Camera* camera() const;
};

}  // namespace bf
