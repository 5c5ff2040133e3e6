/*
 * Runs the static first-launch check from a component, so it needs no Func object.
 */
#include "profile/FirstLaunchCheck.h"

#include "platform/core/ComponentRegistry.h"
#include "profile/Func.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<FirstLaunchCheck>("FirstLaunchCheck").Register();
}  // namespace

void FirstLaunchCheck::Awake() { Func::FirstTimePlay(); }

}  // namespace bf
