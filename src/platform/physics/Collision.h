#pragma once
// What a component learns about a contact. Seen from the receiving object:
// the fields describe the *other* side; normals point from the other side
// toward the receiver; relativeVelocity is the other body's velocity minus the
// receiver's, taken before the impact was resolved (for enter) or at the end
// of the step (stay, exit). Pointers are valid during the notification only;
// keep a Ref to hold on to anything.
#include <vector>

#include "platform/core/Math.h"

namespace bf {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  // The other object: its body's object when it has a body, else the collider's.
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // none for static ground
  Vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
  Transform* transform() const;
};

}  // namespace bf
