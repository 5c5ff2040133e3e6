#pragma once
// Counts bodies that went through something solid. A body that touches a
// surface keeps its centre of mass about its half thickness in front of it,
// so a centre that crossed a surface of the ground, a wall or a hazard and
// ended more than that beyond it passed wholly through, unless the next check
// finds it back on the side it came from (a guard put it back, or the shape
// moved away). Leaving a shape it was pressed into is no passage, nor is a
// kinematic move; triggers are not solid. The simulator's tool for proving
// the anti-tunnelling settings.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace bf {

class Collider;
class Rigidbody;

class TunnelWatch {
 public:
  explicit TunnelWatch(int solidLayerMask) : solidLayerMask_(solidLayerMask) {}

  // Call once a frame with the bodies to watch; a body seen for the first
  // time starts from where it is.
  void Check(const std::vector<Rigidbody*>& bodies);
  // The names of the bodies that went through, one per passage, in order;
  // a passage still unresolved at the last check counts.
  std::vector<std::string> Passages() const;
  void Clear();

 private:
  struct Crossing {
    Vec3 from{0.0f};  // the centre before it crossed
    Ref<Collider> solid;
  };
  struct Tracked {
    Ref<Rigidbody> body;
    Vec3 last{0.0f};
    float halfThickness = 0.0f;
    std::optional<Crossing> pending;
  };

  Tracked& Track(Rigidbody& body);
  std::optional<Crossing> WentThrough(Vec3 from, Vec3 to, float halfThickness) const;
  bool InsideSolid(Vec3 point, float reach) const;

  int solidLayerMask_;
  std::vector<Tracked> tracked_;
  std::vector<std::string> passages_;
};

}  // namespace bf
