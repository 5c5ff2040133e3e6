/*
 * Makes a world, ticks it once by a sixtieth of a second and returns 0.
 */
#include "platform/core/World.h"

int main() {
  bf::World world;
  world.Tick(1.0f / 60.0f);
  return 0;
}
