/*
 * Makes an enabled listener the one its world's audio system uses, and withdraws it when disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<AudioListener>("AudioListener").Register();
}  // namespace

void AudioListener::OnEnable() { AudioSystem::Of(world()).SetListener(this); }

void AudioListener::OnDisable() {
  // With no audio system present there is nothing to withdraw from.
  if (auto* system = world().GetSystem<AudioSystem>()) system->RemoveListener(this);
}

}  // namespace bf
