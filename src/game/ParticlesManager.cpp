/*
 * Collects the effects below its node into a map on waking and answers lookups by name from it.
 * Keys and queries both pass through Lower, which makes lookups ignore case. Effects added below
 * the node after Awake are not in the map.
 */
#include "game/ParticlesManager.h"

#include <algorithm>
#include <cctype>

#include "game/ParticleElement.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ParticlesManager>("ParticlesManager")
                             .Method("BloodActive", &ParticlesManager::BloodActive)
                             .Register();

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower needs a value in the range of unsigned char; a negative plain char would be
  // undefined behaviour.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

void ParticlesManager::Awake() {
  world().ProvideService<ParticlesManager>(this);
  elements_.clear();
  for (ParticleElement* element : gameObject().GetComponentsInChildren<ParticleElement>()) {
    auto [it, added] = elements_.emplace(Lower(element->name()), Ref<ParticleElement>(element));
    if (!added) log::Error("particle effects \"{}\" and \"{}\" differ only in case; the first stays",
                           it->second->name(), element->name());
  }
}

void ParticlesManager::OnDestroy() { world().WithdrawService<ParticlesManager>(this); }

ParticleElement* ParticlesManager::Get(std::string_view particleName) const {
  auto it = elements_.find(Lower(particleName));
  return it == elements_.end() ? nullptr : it->second.Get();
}

ParticleElement* ParticlesManager::Find(const World& world, std::string_view particleName) {
  const ParticlesManager* registry = world.GetService<ParticlesManager>();
  return registry != nullptr ? registry->Get(particleName) : nullptr;
}

void ParticlesManager::StopAllEffect() {
  for (auto& [key, element] : elements_) {
    // An effect destroyed since Awake leaves an empty reference behind, which is skipped.
    if (element) element->StopEffect();
  }
}

void ParticlesManager::BloodActive(bool _value) {
  // Relies on the blood effects being the first child; hiding it also makes ParticleElement::Emit
  // refuse bursts below it.
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(_value);
}

}  // namespace bf
