#include "hazards/Conveyor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Conveyor>("Conveyor")
                             .Field("_Dir", &Conveyor::_Dir)
                             .Field("_Force", &Conveyor::_Force)
                             .Register();
}

void Conveyor::OnCollisionStay(const Collision& collision) {
  if (Rigidbody* body = collision.rigidbody) body->SetVelocity(_Dir * _Force * Time::fixedDeltaTime());
}

}  // namespace bf
