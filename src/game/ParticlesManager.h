#pragma once
// The registry of named particle effects ("Blood", "dust", crash effects).
// Effects are looked up by name, any case. The map is process-wide and is
// refilled whenever a registry is created; entries of a destroyed registry
// read as absent.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"

namespace bf {

class ParticleElement;

class ParticlesManager : public Component {
 public:
  // The first registry created that still exists.
  static Ref<ParticlesManager> _instance;
  // Lower-case node name -> effect.
  static std::unordered_map<std::string, Ref<ParticleElement>> _elements;

  void Awake() override;

  // The effect registered under the lower-cased name, or none.
  static ParticleElement* Get(std::string_view particleName);
  // Stops every registered effect.
  static void StopAllEffect();
  // Shows or hides the registry's first child (the blood effects).
  void BloodActive(bool _value);
};

}  // namespace bf
