#pragma once
// The registry of named particle effects ("Blood", "dust", crash effects) of
// one world: the effects below its node, looked up by name in any case. It
// offers itself as its world's service while it lives; a newer registry in
// the same world takes over.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"

namespace bf {

class ParticleElement;

class ParticlesManager : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The effect registered under the lower-cased name, or none.
  ParticleElement* Get(std::string_view particleName) const;
  // The effect of that name in the registry of `world`; none without a registry.
  static ParticleElement* Find(const World& world, std::string_view particleName);
  // Stops every registered effect.
  void StopAllEffect();
  // Shows or hides the registry's first child (the blood effects).
  void BloodActive(bool _value);

 private:
  // Lower-case node name -> effect.
  std::unordered_map<std::string, Ref<ParticleElement>> elements_;
};

}  // namespace bf
