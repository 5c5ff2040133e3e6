/*
 * Counts active children and measures distances between scene objects with z dropped from their
 * positions. The Transform overloads reduce to the Vec2 ones, and a distance equal to the limit
 * counts as within it.
 */
#include "services/TolvaneScene.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bf::Pravak::Tolvane {

namespace {
Vec2 PlanePosition(const Transform& t) { return Vec2(t.position()); }
}  // namespace

int ChildCountActive(const Transform& t) {
  int active = 0;
  // Asks each child for its own flag and does not descend to grandchildren.
  for (int i = 0; i < t.childCount(); ++i) active += t.GetChild(i)->gameObject().activeSelf() ? 1 : 0;
  return active;
}

float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

float Distance(const Transform& a, const Transform& b) { return Distance(PlanePosition(a), PlanePosition(b)); }

bool Distance(Vec2 a, Vec2 b, float compare) { return Distance(a, b) <= compare; }

bool Distance(const Transform& a, const Transform& b, float compare) { return Distance(a, b) <= compare; }

bool Distance(const Transform& a, Vec2 b, float compare) {
  const float distance = Distance(PlanePosition(a), b);
  log::Debug("distance {}", distance);
  return distance <= compare;
}

}  // namespace bf::Pravak::Tolvane
