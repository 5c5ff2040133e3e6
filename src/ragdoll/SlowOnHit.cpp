#include "ragdoll/SlowOnHit.h"

#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<SlowOnHit>("SlowOnHit").Register();
}  // namespace

void SlowOnHit::OnCollisionEnter(const Collision& /*collision*/) {
  if (RunEvents* run = RunEvents::instance()) run->ChangeSlowTime();
}

}  // namespace bf
