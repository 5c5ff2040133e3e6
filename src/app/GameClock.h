#pragma once
// Starts the game's clock: the device clock it runs on (the machine's, or the
// one --clock sets) and MyTime, which lives for the whole launch outside the
// scenes, so the change from the boot scene to the game scene keeps it.
// Online time is read only in windowed play on the machine's own clock:
// headless and screenshot runs replay exactly and never touch the network.
// A clock set with --clock is trusted as if read online.
namespace bf {

class World;
struct LaunchOptions;

void StartGameClock(World& world, const LaunchOptions& options, bool onlineTime);

}  // namespace bf
