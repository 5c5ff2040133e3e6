#pragma once
// Ground contact of body parts and vehicle parts. A node is on the ground when
// it touches a ground object, touches something that is itself on the ground,
// or is joined through unbroken joints to something on the ground; so a stick
// man gripping a vehicle whose wheels roll on the ground is grounded.
//
// The two flags follow the contacts that are touching right now, not the last
// contact event: a part lying on two ground pieces that leaves one of them is
// still grounded, and a contact ending with some other object never clears a
// ground contact that is still there.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "ragdoll/GdLink.h"

namespace bf {

class Collider;
struct Collision;

class GroundCheck : public Component {
 public:
  // Touching a ground object (one carrying a GroundMarker).
  bool _TouchGround = false;
  // The ground-contact node of the last object touched while off the ground
  // that is still touching; none when there is none.
  Ref<GroundCheck> _collider;
  // Visited identities of the current test: object ids (positive) and link ids (negative).
  std::vector<int> _CheckedIds;
  // The joint links this node takes part in, as parent or as child.
  std::vector<std::shared_ptr<GdLink>> _links;

  void Awake() override;
  // Subclasses that handle contacts call these first.
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  // True when this node is on the ground in the sense above.
  bool CheckForGround();
  // The recursive test; every node and link is examined at most once per test.
  bool Check(GroundCheck& groundCheck, std::vector<int>& checkids);

  // Vehicle parts (which derive from this) answer true and name their
  // vehicle's catalogue id; the stick man grips only vehicle parts.
  virtual bool IsVehiclePart() const { return false; }
  virtual int VehicleId() const { return -1; }

  // Registers the link of this node's first joint with its parent node, once.
  void RegisterLink();

 protected:
  // Body parts register their link in their own first-frame set-up instead.
  virtual bool RegistersLinkAtCreation() const { return true; }

 private:
  struct Touch {
    Ref<Collider> collider;
    Ref<GroundCheck> node;
    bool ground = false;
    bool enteredOnGround = false;  // touched while already on the ground
    int contacts = 0;
  };
  // Drops contacts whose object is gone and derives the two flags from the rest.
  void Refresh();

  std::vector<Touch> touching_;  // in the order they began
  bool linkRegistered_ = false;
};

}  // namespace bf
