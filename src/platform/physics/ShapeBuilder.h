#pragma once
// Turns a collider's shapes, given in its object's local space, into fixtures
// on the body that carries them. Internal to the physics layer.
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Math.h"

namespace bf {

class Collider;
class Transform;

class ShapeBuilder {
 public:
  ShapeBuilder(b2Body& body, const Transform& transform, const b2FixtureDef& base);

  void AddBox(Vec2 center, Vec2 halfSize);
  void AddCircle(Vec2 center, float radius);
  // Convex hull of the points; more than the solver's corner limit becomes a fan.
  void AddPolygon(const std::vector<Vec2>& points);
  // A smooth line; an open one is solid on its upper side, a loop outside.
  void AddChain(const std::vector<Vec2>& points, bool loop);

  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

 private:
  b2Vec2 ToBody(Vec2 local) const;
  void AddConvex(const std::vector<b2Vec2>& bodyPoints);
  void Add(const b2Shape& shape);

  b2Body& body_;
  const Transform& transform_;
  b2FixtureDef base_;
  float radiusScale_ = 1.0f;  // largest scale of the transform in the plane, for radii
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace bf
