/*
 * Ties two ground-contact nodes to their joint under a fresh negative id, and counts a vanished
 * joint as broken.
 */
#include "ragdoll/GdLink.h"

#include "platform/physics/Joint.h"
#include "ragdoll/GroundCheck.h"

namespace bf {

int GdLink::_lastId = 0;

GdLink::GdLink(bf::Joint& joint, GroundCheck& parent, GroundCheck& child)
    : Id(--_lastId), Joint(&joint), Parent(&parent), Child(&child) {}

bool GdLink::IsBroken() const { return !Joint || Joint->IsBroken(); }

}  // namespace bf
