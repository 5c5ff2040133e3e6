#pragma once
// Builders for hazard tests in the test world: plain bodies, ground and a
// one-part stick man.
#include <string>

#include "platform/core/Math.h"
#include "support/TestWorld.h"

namespace bf {

class Rigidbody;

namespace test {

constexpr float kStep = TestWorld::kStep;

enum class Kind { Static, Dynamic, Kinematic };

struct BoxSpec {
  std::string name = "box";
  Vec3 position{0.0f};
  Vec2 size{1.0f, 1.0f};
  Kind kind = Kind::Dynamic;
  int layer = 0;
  float mass = 1.0f;
  bool gravity = true;
  bool trigger = false;
};

GameObject* MakeBox(World& world, const BoxSpec& boxDesc, Transform* parent = nullptr);
Rigidbody* BodyOf(GameObject* object);
// A flat strip of ground (layer 8) along y = `height`, from x0 to x1, carrying a Ground.
GameObject* MakeGround(World& world, float x0, float x1, float height = 0.0f);

}  // namespace test
}  // namespace bf
