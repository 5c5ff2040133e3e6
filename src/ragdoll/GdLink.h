#pragma once
// One joint between two ground-contact nodes. A node joined through unbroken
// joints to something on the ground is on the ground too.
#include "platform/core/Object.h"

namespace bf {

class Joint;
class GroundCheck;

class GdLink {
 public:
  // `parent` carries the joint's connected body, `child` owns the joint.
  GdLink(bf::Joint& joint, GroundCheck& parent, GroundCheck& child);

  // Negative and unique (-1, -2, ...), so links and objects (whose identities
  // are positive) share one visited list.
  const int Id;
  const Ref<bf::Joint> Joint;
  const Ref<GroundCheck> Parent;
  const Ref<GroundCheck> Child;

  // The joint broke (the physics engine removed it) or was destroyed.
  bool IsBroken() const;

  // The last id handed out; decreases by one per link.
  static int _lastId;
};

}  // namespace bf
