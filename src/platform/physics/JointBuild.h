#pragma once
// What a joint needs to create its Box2D counterpart. Internal to the physics layer.
#include <box2d/box2d.h>

namespace bf {

struct JointBuild {
  b2World* world = nullptr;
  b2Body* bodyA = nullptr;  // the connected body, or the world's ground
  b2Body* bodyB = nullptr;  // the joint's own body
  b2Vec2 localAnchorA{0.0f, 0.0f};
  b2Vec2 localAnchorB{0.0f, 0.0f};
  float referenceAngle = 0.0f;  // bodyB angle minus bodyA angle at build time
  bool collideConnected = false;

  // Fills the parts every kind of Box2D joint definition shares.
  template <class Def>
  void Fill(Def& def) const {
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = localAnchorA;
    def.localAnchorB = localAnchorB;
    def.referenceAngle = referenceAngle;
    def.collideConnected = collideConnected;
  }
};

}  // namespace bf
