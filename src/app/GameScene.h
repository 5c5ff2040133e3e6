#pragma once
// The game scene (scene 1, "Scenes/Game"): the menus and the runs. The
// profile comes first in it: creating it loads the catalogue (and, without
// the boot scene before it, runs the first-launch wipe before anything else
// in the scene writes the save).
namespace bf {

class GameObject;
class World;

// Makes the game scene at once, replacing the active scene; none (with an
// error line) when the template is missing.
GameObject* LoadGameScene(World& world);

// Opens map `mapId` for a run as the map screen's play button does: the run
// screen shows, with a fresh stick man on the map's copy. False (logged) when
// the scene's screens or run controller or the map are missing.
bool StartRun(World& world, int mapId);

// Opens a run on map `mapId` (StartRun) after the game scene's first frame,
// once the boot has handed over to it.
void OpenRunWhenGameSceneLoads(World& world, int mapId);

}  // namespace bf
