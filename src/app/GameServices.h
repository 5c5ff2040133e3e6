#pragma once
// Starts the outside services' desktop stand-ins and the components that
// reach them, which live for the whole launch beside the game scene: remote
// configuration (--remote-config, else assets/remote-config.json), the day
// reminders, the links and the store review, attribution. Called before the
// first frame, so the bridge's start-up finds the remote configuration (and
// makes the connectivity checker). Without online use (headless and
// screenshot runs) no host name is resolved, so those runs replay exactly and
// stay off the network.
namespace bf {

class World;
struct LaunchOptions;

void StartGameServices(World& world, const LaunchOptions& options, bool online);

}  // namespace bf
