/*
 * Registers TestGround by name, with "Ground" as its base, during static initialisation.
 */
#include "RagdollTestWorld.h"

#include "platform/core/ComponentRegistry.h"

namespace bf::test {
namespace {
const bool kRegistered = ComponentRegistrar<TestGround>("TestGround").Base("Ground").Register();
}  // namespace
}  // namespace bf::test
