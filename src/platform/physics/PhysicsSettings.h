#pragma once
// Project physics settings, authored in assets/Physics/Settings.json:
//
//   {
//     "gravity": [0, -9.81],
//     "velocityIterations": 8, "positionIterations": 3,
//     "queriesHitTriggers": true,
//     "layers": {"0": "Default", "8": "Ground", ...},
//     "collidesWith": {"BrokenPart": ["Default", "Ground", "Hazard", "BrokenPart"]},
//     "ignores": {"StickMan": ["StickMan"]}
//   }
//
// A layer listed under "collidesWith" collides only with the layers named
// there (and a pair collides only when neither side excludes the other);
// "ignores" lists pairs that never collide; other pairs collide. A missing or bad file logs one line
// and every layer collides with every other.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace bf {

class Resources;

struct PhysicsSettings {
  static constexpr const char* kResourcePath = "Physics/Settings";

  Vec3 gravity{0.0f, -9.81f, 0.0f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  std::array<std::string, 32> layerNames{};
  // Bit b of row a is set when layers a and b collide.
  std::array<std::uint32_t, 32> collisionMatrix{};

  PhysicsSettings();
  bool Collides(int layerA, int layerB) const;
  void SetCollides(int layerA, int layerB, bool collide);
  int NameToLayer(std::string_view name) const;

  // Parses the JSON text; none (with a log line) when it is malformed.
  static std::optional<PhysicsSettings> Parse(const std::string& text, const std::string& source);
  // The project's settings through `resources`, or the defaults.
  static PhysicsSettings Load(Resources& resources);
};

}  // namespace bf
