#pragma once
// The game scene, made from the "Scenes/Game" template. The profile comes
// first in it: creating it loads the catalogue and runs the first-launch wipe
// before anything else in the scene writes the save.
namespace bf {

class GameObject;
class World;

// The scene's root; none (with an error line) when the template is missing.
GameObject* LoadGameScene(World& world);

// Runs the scene's first frame and opens map `mapId` for a run, as the map
// screen's play button does; false (logged) when the scene or the map is missing.
bool OpenRun(World& world, int mapId);

}  // namespace bf
