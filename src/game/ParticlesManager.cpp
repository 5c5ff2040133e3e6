#include "game/ParticlesManager.h"

#include <algorithm>
#include <cctype>

#include "game/ParticleElement.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ParticlesManager>("ParticlesManager")
                             .Method("BloodActive", &ParticlesManager::BloodActive)
                             .Register();

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

Ref<ParticlesManager> ParticlesManager::_instance;
std::unordered_map<std::string, Ref<ParticleElement>> ParticlesManager::_elements;

void ParticlesManager::Awake() {
  if (!_instance) _instance = this;
  _elements.clear();
  for (ParticleElement* element : gameObject().GetComponentsInChildren<ParticleElement>()) {
    auto [it, added] = _elements.emplace(Lower(element->name()), Ref<ParticleElement>(element));
    if (!added) log::Error("particle effects \"{}\" and \"{}\" differ only in case; the first stays",
                           it->second->name(), element->name());
  }
}

ParticleElement* ParticlesManager::Get(std::string_view particleName) {
  auto it = _elements.find(Lower(particleName));
  return it == _elements.end() ? nullptr : it->second.Get();
}

void ParticlesManager::StopAllEffect() {
  for (auto& [key, element] : _elements) {
    if (element) element->StopEffect();
  }
}

void ParticlesManager::BloodActive(bool _value) {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(_value);
}

}  // namespace bf
