#include "hazards/ArrowShotZone.h"

#include "game/RunEvents.h"
#include "hazards/Arrow.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "ragdoll/StickManPart.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ArrowShotZone>("ArrowShotZone")
                             .Field("_ArrowTemplate", &ArrowShotZone::_ArrowTemplate)
                             .Field("_ArrowAngle", &ArrowShotZone::_ArrowAngle)
                             .Field("_TargetZone", &ArrowShotZone::_TargetZone)
                             .Field("Zone", &ArrowShotZone::Zone)
                             .Field("_TimeDelayShot", &ArrowShotZone::_TimeDelayShot)
                             .Field("_ArrowCount", &ArrowShotZone::_ArrowCount)
                             .Field("Collider", &ArrowShotZone::Collider)
                             .Method("ResetArrowZone", &ArrowShotZone::ResetArrowZone)
                             .Register();

constexpr float kArrowDepth = -15.0f;  // waiting arrows sit behind the scene
}  // namespace

void ArrowShotZone::Start() {
  // A reset before the first frame has armed the trap already.
  if (_AllArrow.empty()) Arm();
}

void ArrowShotZone::Arm() {
  if (!Collider) Collider = Ref<bf::Collider>(GetComponent<bf::Collider>());
  if (bf::Collider* trigger = Collider.Get()) trigger->SetEnabled(true);
  if (!_ArrowTemplate) {
    log::Warn("ArrowShotZone {}: no arrow template", name());
    return;
  }
  // Laid out around the zone as it stands under the trap, wherever the trap was placed.
  const Vec3 centre = _TargetZone ? transform().InverseTransformPoint(_TargetZone->position()) : Vec3(0.0f);
  for (int i = 0; i < _ArrowCount; ++i) {
    GameObject* copy = Pool().Spawn(_ArrowTemplate, transform().position());
    if (copy == nullptr) return;
    const float x = centre.x + Random::Range(-Zone.x / 2.0f, Zone.x / 2.0f);
    const float y = centre.y + Random::Range(-Zone.y / 2.0f, Zone.y / 2.0f);
    copy->transform().SetParent(&transform(), false);
    copy->transform().SetLocalPosition(Vec3(x, y, kArrowDepth));
    copy->transform().SetLocalRotation(QuatFromZ(_ArrowAngle));
    auto* arrow = copy->GetComponent<Arrow>();
    if (arrow == nullptr) {
      log::Warn("ArrowShotZone {}: the arrow template has no Arrow", name());
      Pool().Recycle(copy);
      return;
    }
    arrow->ReadyToShoot();
    _AllArrow.emplace_back(arrow);
  }
}

void ArrowShotZone::OnTriggerEnter(bf::Collider& other) { Fire(other); }
void ArrowShotZone::OnTriggerStay(bf::Collider& other) { Fire(other); }

void ArrowShotZone::Fire(bf::Collider& other) {
  bf::Collider* trigger = Collider.Get();
  if (trigger != nullptr && !trigger->enabled()) return;
  if (other.gameObject().GetComponent<StickManPart>() == nullptr) return;
  // The standing stick man during set-up is no target.
  RunEvents* run = world().GetService<RunEvents>();
  if (run == nullptr || !run->IsStartGame()) return;
  if (trigger != nullptr) trigger->SetEnabled(false);
  StartRoutine(Volley());
}

Routine ArrowShotZone::Volley() {
  for (std::size_t i = 0; i < _AllArrow.size(); ++i) {
    Arrow* arrow = _AllArrow[i].Get();
    if (arrow == nullptr) continue;
    arrow->Shot();
    co_await WaitSeconds(_TimeDelayShot);
  }
}

void ArrowShotZone::ResetArrowZone() {
  StopAllRoutines();
  for (const Ref<Arrow>& arrow : _AllArrow) {
    if (Arrow* a = arrow.Get()) Pool().Recycle(&a->gameObject());
  }
  _AllArrow.clear();
  Arm();
}

}  // namespace bf
