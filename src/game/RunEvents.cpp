/*
 * Answers the showcase question through the world's RunEvents service.
 */
#include "game/RunEvents.h"

#include "platform/core/World.h"

namespace bf {

bool ShowcasePlaying(const World& world) {
  const RunEvents* run = world.GetService<RunEvents>();
  return run != nullptr && run->IsShowcase();
}

}  // namespace bf
