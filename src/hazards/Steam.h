#pragma once
// A steam vent: pushes every body inside its trigger, step after step; the
// pushes overlap and add up while the body stays in the steam.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

class Steam : public Component {
 public:
  void OnTriggerStay(Collider& other) override;

  // What scene data sets.
  struct Settings {
    float _SteamFoece = 3000.0f;
    ForceMode _ForceMode = ForceMode::Force;
    int _BounceFrames = 5;
    Vec3 VectorForce{0.0f, 1.0f, 0.0f};
  };
  Settings settings;

  bool _isSlow = false;  // this vent already started the showcase freeze-frame
};

}  // namespace bf
