#pragma once
// How the menus reach the other controllers of their world: each is a
// service of the world it lives in. None is returned while one is missing.
namespace bf {

class BridgeController;
class Func;
class GamePlayCTL;
class LevelCTL;
class MainMenuCTL;
class World;

Func* Profile(const World& world);
GamePlayCTL* Run(const World& world);
BridgeController* Bridge(const World& world);
MainMenuCTL* MainMenu(const World& world);
LevelCTL* Catalogue(const World& world);

// The seasonal event (a world service of the live features); out of season without one.
bool SeasonRunning(const World& world);
void ShowSeasonPanel(const World& world);

// This launch is the first of a new day, as the world's clock (MyTime) tells it; without one, no.
bool FirstLaunchOfNewDay(const World& world);

}  // namespace bf
