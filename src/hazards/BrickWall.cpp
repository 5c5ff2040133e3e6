/*
 * Loosens a whole wall in one pass once a brick is touched from a releasing layer. The collision
 * handler filters the touch and walks the siblings, the hit brick among them; Release then changes
 * each body's constraints and sets the flag that makes later touches on that brick return early.
 */
#include "hazards/BrickWall.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
const bool kRegistered =
    ComponentRegistrar<BrickWall>("BrickWall").Field("releaseLayers", &BrickWall::releaseLayers).Register();

// Rotation frozen about x and y, nothing else: the brick moves freely in the plane.
constexpr int kReleasedConstraints = 48;
}  // namespace

void BrickWall::Start() { _rigi = Ref<Rigidbody>(GetComponent<Rigidbody>()); }

void BrickWall::OnCollisionEnter(const Collision& collision) {
  const int layer = collision.gameObject->layer();
  if (_isHit || layer < 0 || layer >= Layer::Count || (releaseLayers & Layer::MaskOf(layer)) == 0) return;
  Transform* wall = transform().parent();
  if (wall == nullptr) {
    Release();
    return;
  }
  for (int c = 0; c < wall->childCount(); ++c) {
    auto* brick = wall->GetChild(c)->gameObject().GetComponent<BrickWall>();
    if (brick != nullptr) brick->Release();
  }
}

void BrickWall::Release() {
  // Looked up here if Start has not stored it yet; a brick without a body stays unmarked.
  if (!_rigi) _rigi = Ref<Rigidbody>(GetComponent<Rigidbody>());
  Rigidbody* body = _rigi.Get();
  if (body == nullptr) return;
  body->SetConstraints(kReleasedConstraints);
  _isHit = true;
}

}  // namespace bf
