#pragma once
// The boot scene (scene 0, "Scenes/Boot"): the first-launch check, the
// service objects (the bridge with its analytics wrapper and ad adapter),
// which leave the scene tree and live for the whole launch, and the loading
// screen, whose loader hands over to the game scene once the ad network and
// the services are ready.
namespace bf {

class BridgeController;
class World;

// Makes the boot scene; false (logged) when it cannot be loaded.
bool LoadBootScene(World& world);

// The boot scene's services without its ad adapter and loader, for runs that
// play without adverts and load the game scene themselves (the simulator):
// every interstitial closes at once, analytics are recorded as usual.
BridgeController* StartServicesWithoutAdverts(World& world);

}  // namespace bf
