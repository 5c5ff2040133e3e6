/*
 * Tracks what a node touches and searches outward from it for ground. Collision events keep the
 * contact list and Refresh derives the flags from it, while RegisterLink records the joints.
 * CheckForGround then walks touched nodes and links through Check, refreshing each node it
 * reaches, so that the answer does not rest on contacts whose collider is gone.
 */
#include "ragdoll/GroundCheck.h"

#include <algorithm>

#include "game/GroundMarker.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<GroundCheck>("GroundCheck").Register();

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void GroundCheck::Awake() {
  if (RegistersLinkAtCreation()) RegisterLink();
}

// The flag is set before the lookups, so a node without a usable joint is not tried again later.
// Both ends share the link, which lets the search cross it either way; a joint to the node itself
// is stored once.
void GroundCheck::RegisterLink() {
  if (linkRegistered_) return;
  linkRegistered_ = true;
  auto* joint = GetComponent<Joint>();
  if (joint == nullptr) return;
  Rigidbody* connected = joint->connectedBody().Get();
  if (connected == nullptr) return;
  auto* parent = connected->GetComponent<GroundCheck>();
  if (parent == nullptr) return;
  auto link = std::make_shared<GdLink>(*joint, *parent, *this);
  parent->_links.push_back(link);
  if (parent != this) _links.push_back(link);
}

void GroundCheck::OnCollisionEnter(const Collision& collision) {
  Collider* other = collision.collider;
  auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.collider == other; });
  if (it != touching_.end()) {
    ++it->contacts;
  } else {
    GameObject& object = other != nullptr ? other->gameObject() : *collision.gameObject;
    Touch touch;
    touch.collider = Ref<Collider>(other);
    touch.node = Ref<GroundCheck>(object.GetComponent<GroundCheck>());
    touch.ground = IsGroundObject(object);
    // This is taken before Refresh, so it tells whether the node was grounded before this contact.
    // The contact that first brings it to the ground records false.
    touch.enteredOnGround = _TouchGround;
    touch.contacts = 1;
    touching_.push_back(std::move(touch));
  }
  Refresh();
}

void GroundCheck::OnCollisionExit(const Collision& collision) {
  Collider* other = collision.collider;
  auto it = std::find_if(touching_.begin(), touching_.end(), [&](const Touch& t) { return t.collider == other; });
  // Enters and exits of one collider are counted; after two enters, the first exit leaves the
  // contact in place.
  if (it != touching_.end() && --it->contacts <= 0) touching_.erase(it);
  Refresh();
}

void GroundCheck::Refresh() {
  std::erase_if(touching_, [](const Touch& t) { return !t.collider; });
  _TouchGround = std::any_of(touching_.begin(), touching_.end(), [](const Touch& t) { return t.ground; });
  _collider = nullptr;
  // Walks backwards so that the most recently begun contact with a usable node wins.
  for (auto it = touching_.rbegin(); it != touching_.rend(); ++it) {
    // While on the ground, later contacts stay out until the ground is left.
    if (!it->node || it->node.Get() == this || (_TouchGround && it->enteredOnGround)) continue;
    _collider = it->node;
    break;
  }
}

bool GroundCheck::CheckForGround() {
  _CheckedIds.clear();
  return Check(*this, _CheckedIds);
}

bool GroundCheck::Check(GroundCheck& groundCheck, std::vector<int>& checkids) {
  const int id = groundCheck.InstanceId();
  if (Contains(checkids, id)) return false;
  // Marked before going deeper, so two parts touching each other, or a ring of joints, cannot
  // recurse forever.
  checkids.push_back(id);
  groundCheck.Refresh();
  if (groundCheck._TouchGround) return true;
  if (GroundCheck* touched = groundCheck._collider.Get()) {
    touched->Refresh();
    if (touched->_TouchGround || Check(*touched, checkids)) return true;
  }
  for (const auto& link : groundCheck._links) {
    if (Contains(checkids, link->Id)) continue;
    checkids.push_back(link->Id);
    if (link->IsBroken()) continue;
    GroundCheck* parent = link->Parent.Get();
    if (parent != nullptr && parent != &groundCheck && Check(*parent, checkids)) return true;
    GroundCheck* child = link->Child.Get();
    if (child != nullptr && child != &groundCheck && Check(*child, checkids)) return true;
  }
  return false;
}

}  // namespace bf
