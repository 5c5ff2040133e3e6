/*
 * Turns trigger contacts into vehicle pushes and, apart from that, walks a tween along a list of
 * path points. A contact is traced from collider to part to vehicle body, and a gap on that path
 * means no push. The walk keeps its place in i between calls and relies on LoopMove being called
 * again when the tween ends.
 */
#include "hazards/SpeedBost.h"

#include "hazards/FadingPush.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenPosition.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf {

namespace {
using S = SpeedBost::Settings;
const bool kRegistered = ComponentRegistrar<SpeedBost>("SpeedBost")
                             .Field("_force", &SpeedBost::settings, &S::_force)
                             .Field("transforms", &SpeedBost::settings, &S::transforms)
                             .Field("_TransMove", &SpeedBost::settings, &S::_TransMove)
                             .Method("LoopMove", &SpeedBost::LoopMove)
                             .Register();

constexpr int kBoostSteps = 10;
}  // namespace

void SpeedBost::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  auto* part = object.GetComponent<VehiclePart>();
  if (part == nullptr && object.transform().parent() != nullptr) {
    part = object.transform().parent()->gameObject().GetComponent<VehiclePart>();
  }
  if (part == nullptr || part->_IsBroken) return;
  Vehicle* vehicle = part->_vehicle.Get();
  if (vehicle == nullptr || !vehicle->settings._pushBody) return;
  StartRoutine(FadingPush(vehicle->settings._pushBody, Vec3(settings._force, 0.0f, 0.0f), kBoostSteps, ForceMode::Force,
                          WhenBodyGone::EndPush));
}

void SpeedBost::LoopMove() {
  TweenPosition* move = settings._TransMove.Get();
  if (move == nullptr || settings.transforms.empty()) return;
  Transform& mover = move->transform();
  // With three points, calls from i = 0 glide to point 1, then to point 2; the next makes i 3, so
  // the mover jumps to point 0, i becomes 1 and it glides to point 1 again.
  ++i;
  if (i >= static_cast<int>(settings.transforms.size())) {
    i = 1;
    if (Transform* first = settings.transforms[0].Get()) mover.SetLocalPosition(first->localPosition());
  }
  Transform* next = i < static_cast<int>(settings.transforms.size()) ? settings.transforms[i].Get() : nullptr;
  if (next == nullptr) return;
  move->from = mover.localPosition();
  move->to = next->localPosition();
  move->ResetToBeginning();
  move->PlayForward();
}

}  // namespace bf
