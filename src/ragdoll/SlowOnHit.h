#pragma once
// Marks an object whose every contact triggers the run controller's
// freeze-frame (the menu showcase's big moment).
#include "platform/core/Component.h"

namespace bf {

class SlowOnHit : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bf
