/*
 * Registers the marker under its component name and recognises ground by looking for one on the
 * object.
 */
#include "game/GroundMarker.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<GroundMarker>("GroundMarker").Register();
}  // namespace

bool IsGroundObject(const GameObject& object) { return object.GetComponent<GroundMarker>() != nullptr; }

}  // namespace bf
