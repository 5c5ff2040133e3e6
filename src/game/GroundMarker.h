#pragma once
// Marks an object as ground: body parts and vehicle parts touching it are on
// the ground, wheels rolling on it throw dust and arrows stick in it. The
// map's ground (and what derives from it, such as a piston) carries one.
#include "platform/core/Component.h"

namespace bf {

class GroundMarker : public Component {};

// The object carries a ground marker.
bool IsGroundObject(const GameObject& object);

}  // namespace bf
