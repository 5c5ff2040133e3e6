#pragma once
// Small questions about scene objects: active children and distances in the
// x-y plane, where the game's world lies (z is ignored).
#include "platform/core/Math.h"

namespace bf {
class Transform;
}

namespace bf::Pravak::Tolvane {

// Direct children that are themselves active.
int ChildCountActive(const Transform& t);

float Distance(const Transform& a, const Transform& b);
float Distance(Vec2 a, Vec2 b);
// True when the distance is at most compare.
bool Distance(const Transform& a, const Transform& b, float compare);
bool Distance(Vec2 a, Vec2 b, float compare);
// The same, also writing the distance to the debug log.
bool Distance(const Transform& a, Vec2 b, float compare);

}  // namespace bf::Pravak::Tolvane
