#pragma once
// Marks the root of a hazard: a fixed hazard of a map or the one a player put
// on a prop place. It carries no data; maps and prop places find their hazards by it.
#include "platform/core/Component.h"

namespace bf {

class Prop : public Component {};

}  // namespace bf
