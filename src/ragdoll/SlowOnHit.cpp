/*
 * Passes the start of each contact to the world's run events as a slow-time change, if that
 * service exists.
 */
#include "ragdoll/SlowOnHit.h"

#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<SlowOnHit>("SlowOnHit").Register();
}  // namespace

void SlowOnHit::OnCollisionEnter(const Collision& /*collision*/) {
  if (RunEvents* run = world().GetService<RunEvents>()) run->ChangeSlowTime();
}

}  // namespace bf
