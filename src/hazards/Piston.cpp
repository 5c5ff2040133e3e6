/*
 * Records the local scale on waking and writes it back on each enable, so Awake has to run first.
 */
#include "hazards/Piston.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Piston>("Piston").Base("Ground").Register();
}

void Piston::Awake() { scale_ = transform().localScale(); }

void Piston::OnEnable() { transform().SetLocalScale(scale_); }

}  // namespace bf
