#pragma once
// Ground of a map: throws dust where something lands hard, and, as speed-up
// ground, pushes a vehicle that rolls on it.
#include <string>

#include "game/GroundMarker.h"

namespace bf {

class Ground : public GroundMarker {
 public:
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  // Dust strength of an impact, or a negative value when it throws none.
  float ImpactStrength(float relativeSpeed, float bodySpeed, float bodyMass, bool isBomb) const;

  // What scene data sets.
  struct Settings {
    std::string _particleName = "dust";
    float _minForceToParticle = 26.0f;  // smallest impact speed that throws dust
    bool _UseSpeedUp = false;
    int frame = 0;      // length of a speed-up push in physics steps
    float time = 0.0f;  // real seconds before a speed-up push
  };
  Settings settings;
};

}  // namespace bf
