/*
 * Overwrites the velocity of a touching rigid body for as long as contact lasts.
 */
#include "hazards/Conveyor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
using S = Conveyor::Settings;
const bool kRegistered = ComponentRegistrar<Conveyor>("Conveyor")
                             .Field("_Dir", &Conveyor::settings, &S::_Dir)
                             .Field("_Force", &Conveyor::settings, &S::_Force)
                             .Register();
}

void Conveyor::OnCollisionStay(const Collision& collision) {
  if (Rigidbody* body = collision.rigidbody) {
    // The fixed step scales the speed: with a step of 0.02 s, a _Force of 500 along x gives 10
    // units per second.
    body->SetVelocity(settings._Dir * settings._Force * Time::fixedDeltaTime());
  }
}

}  // namespace bf
