#pragma once
// UI questions the rest of the game asks about the current world.
#include <vector>

#include "platform/core/Math.h"

namespace bf {

class GameObject;

namespace UI {
// True when a tap at this window point (pixels, y up) lands on a UI control,
// and so must not reach the world.
bool PointerOverControl(Vec2 screenPoint);
// The UI objects under the point that catch taps, topmost first.
std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
}  // namespace UI

}  // namespace bf
