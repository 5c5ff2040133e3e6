/*
 * Builds a registry object with one child that carries the particle system and the effect.
 */
#include "support/OneEffectRegistry.h"

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace bf::test {

ParticleElement* MakeOneEffectRegistry(World& world, const std::string& effectName) {
  GameObject* registry = world.CreateGameObject("Particles");
  GameObject* node = world.CreateGameObject(effectName, &registry->transform());
  node->AddComponent<ParticleSystem>();
  auto* effect = node->AddComponent<ParticleElement>();
  // Added last, so the child and its effect already stand under the registry.
  registry->AddComponent<ParticlesManager>();
  return effect;
}

}  // namespace bf::test
