#pragma once
// The game scene, made from the "Scenes/Game" template. The profile comes
// first in it: creating it loads the catalogue and runs the first-launch wipe
// before anything else in the scene writes the save.
namespace bf {

class GameObject;
class World;

// The scene's root; none (with an error line) when the template is missing.
GameObject* LoadGameScene(World& world);

// Opens map `mapId` for a run as the map screen's play button does: the run
// screen shows, with a fresh stick man on the map's copy. False (logged) when
// the scene's screens or run controller or the map are missing.
bool StartRun(World& world, int mapId);

// Runs the scene's first frame, then StartRun.
bool OpenRun(World& world, int mapId);

}  // namespace bf
