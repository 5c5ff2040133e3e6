/*
 * Registers the marker component under its name, without fields or methods.
 */
#include "hazards/Prop.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Prop>("Prop").Register();
}

}  // namespace bf
