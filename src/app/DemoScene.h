#pragma once
// Engine demo scenes under assets/Demo/ ("ui" is assets/Demo/ui.json): shapes,
// background quads, text, widgets and particles without the game around them.
#include <string>

namespace bf {

class GameObject;
class World;

// The demo's root; none (with an error line) when there is no such demo.
GameObject* LoadDemoScene(World& world, const std::string& name);

}  // namespace bf
