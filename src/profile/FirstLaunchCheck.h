#pragma once
// The profile's first-launch check (Func::FirstTimePlay) run at creation, as
// the first object of the boot scene: on a first launch the store is wiped
// before any boot service writes to it, so what they write (the launch count,
// the first-open flag, the time zone, remote settings) is kept.
#include "platform/core/Component.h"

namespace bf {

class FirstLaunchCheck : public Component {
 public:
  void Awake() override;
};

}  // namespace bf
