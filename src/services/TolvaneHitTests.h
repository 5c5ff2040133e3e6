#pragma once
// Whether the first current touch is on a named object: a UI element of one
// canvas, or a 2D collider of the world. Both are false without a touch.
#include <string_view>

namespace bf {
class Canvas;
class UISystem;
}  // namespace bf

namespace bf::Pravak::Tolvane {

// Casts the touch through the canvas (raycaster) of the world's UI
// (eventSystem); true at the first hit named nameObj, which is logged.
bool isMouseDownOnObjInCanvas(UISystem& eventSystem, const Canvas& raycaster, std::string_view nameObj);
// Casts a 2D ray straight down (negative y) from the world point under the
// touch, seen through the current world's main camera: true, logged, when
// the first collider hit (one that contains the point comes first) belongs
// to an object named name. False without a main camera.
bool isMouseDownOnObj(std::string_view name);

}  // namespace bf::Pravak::Tolvane
