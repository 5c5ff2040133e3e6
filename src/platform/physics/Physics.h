#pragma once
// Scene queries and global physics settings of the current world. Queries see
// the world as it stood after the last physics step (plus shapes added since),
// and include trigger colliders unless the project settings turn that off.
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bf {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

namespace Physics {

constexpr int AllLayers = -1;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Colliders overlapping a circle around `center` (the sphere's section in the
// plane), each once, in the broad phase's order.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = AllLayers);
// Whether any collider that `wanted` accepts overlaps that circle. The cheap
// question comes before the exact overlap test, and the search stops at the first.
bool OverlapSphereAny(Vec3 center, float radius, int layerMask, const std::function<bool(const Collider&)>& wanted);
// The first collider containing the point, none if there is none.
Collider* OverlapPoint(Vec3 point, int layerMask = AllLayers);
// The nearest hit along a ray of at most `maxDistance`; `direction` need not
// be normalised (a zero direction hits nothing).
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = AllLayers);
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity, int layerMask = AllLayers);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                   int layerMask = AllLayers);
// The 2D ray cast of touch tests: like Raycast, except that a collider that
// contains the origin is the first hit, at distance 0 with the normal facing
// back along the ray (a ray cast from a finger on an object hits that object).
bool Raycast2D(Vec2 origin, Vec2 direction, RaycastHit& hit, float maxDistance = Infinity,
               int layerMask = AllLayers);

Vec3 gravity();
void SetGravity(Vec3 gravity);
// Changes the collision matrix of the current world (both directions).
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

}  // namespace Physics

namespace LayerMask {
// Layer number of a name in the project settings, -1 when unknown.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// Mask of the named layers; unknown names are skipped.
int GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace bf
