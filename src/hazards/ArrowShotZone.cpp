/*
 * Lays pooled arrows out at random spots in a zone and shoots them in turn when a body part
 * touches the trigger during a launched run. Arm() fills the arrow list and enables the trigger,
 * Fire() disables it and starts Volley(), and ResetArrowZone() returns the arrows to the pool and
 * arms again. The trigger's enabled state is what marks the trap as armed.
 */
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
using S = ArrowShotZone::Settings;
const bool kRegistered = ComponentRegistrar<ArrowShotZone>("ArrowShotZone")
                             .Field("_ArrowTemplate", &ArrowShotZone::settings, &S::_ArrowTemplate)
                             .Field("_ArrowAngle", &ArrowShotZone::settings, &S::_ArrowAngle)
                             .Field("_TargetZone", &ArrowShotZone::settings, &S::_TargetZone)
                             .Field("Zone", &ArrowShotZone::settings, &S::Zone)
                             .Field("_TimeDelayShot", &ArrowShotZone::settings, &S::_TimeDelayShot)
                             .Field("_ArrowCount", &ArrowShotZone::settings, &S::_ArrowCount)
                             .Field("Collider", &ArrowShotZone::settings, &S::Collider)
                             .Method("ResetArrowZone", &ArrowShotZone::ResetArrowZone)
                             .Register();

constexpr float kArrowDepth = -15.0f;  // waiting arrows sit behind the scene
}  // namespace

void ArrowShotZone::Start() {
  // A reset before the first frame has armed the trap already.
  if (_AllArrow.empty()) Arm();
}

void ArrowShotZone::Arm() {
  if (!trigger_) trigger_ = settings.Collider ? settings.Collider : Ref<bf::Collider>(GetComponent<bf::Collider>());
  // Fire() switched it off for the last volley, so each arming has to switch it on again.
  if (bf::Collider* trigger = trigger_.Get()) trigger->SetEnabled(true);
  if (!settings._ArrowTemplate) {
    log::Warn("ArrowShotZone {}: no arrow template", name());
    return;
  }
  // Laid out around the zone as it stands under the trap, wherever the trap was placed.
  const Transform* zone = settings._TargetZone.Get();
  // Taken in the trap's local space because the arrows become its children and are placed by local
  // position. Without a target zone they spread around the trap itself.
  const Vec3 centre = zone ? transform().InverseTransformPoint(zone->position()) : Vec3(0.0f);
  for (int i = 0; i < settings._ArrowCount; ++i) {
    GameObject* copy = Pool().Spawn(settings._ArrowTemplate, transform().position());
    // Arrows laid before a failed spawn stay in the list, so the trap still fires those.
    if (copy == nullptr) return;
    const Vec3& size = settings.Zone;
    // With a centre of 1 and a zone 4 wide, x falls between -1 and 3.
    const float x = centre.x + Random::Range(-size.x / 2.0f, size.x / 2.0f);
    const float y = centre.y + Random::Range(-size.y / 2.0f, size.y / 2.0f);
    copy->transform().SetParent(&transform(), false);
    copy->transform().SetLocalPosition(Vec3(x, y, kArrowDepth));
    copy->transform().SetLocalRotation(QuatFromZ(settings._ArrowAngle));
    auto* arrow = copy->GetComponent<Arrow>();
    if (arrow == nullptr) {
      log::Warn("ArrowShotZone {}: the arrow template has no Arrow", name());
      // The copy never enters the list, so a reset would not find it; it has to go back to the
      // pool here.
      Pool().Recycle(copy);
      return;
    }
    // A pooled copy may still carry the joint, speed and collider state of its last flight.
    arrow->ReadyToShoot();
    _AllArrow.emplace_back(arrow);
  }
}

void ArrowShotZone::OnTriggerEnter(bf::Collider& other) { Fire(other); }
void ArrowShotZone::OnTriggerStay(bf::Collider& other) { Fire(other); }

void ArrowShotZone::Fire(bf::Collider& other) {
  bf::Collider* trigger = trigger_.Get();
  // Contacts that still arrive after the trap has fired must not start a second volley.
  if (trigger != nullptr && !trigger->enabled()) return;
  if (other.gameObject().GetComponent<StickManPart>() == nullptr) return;
  // The standing stick man during set-up is no target.
  RunEvents* run = world().GetService<RunEvents>();
  // Leaves the trigger enabled, so a body part that waits inside is tested again by
  // OnTriggerStay() and fires the trap once the run starts.
  if (run == nullptr || !run->IsStartGame()) return;
  if (trigger != nullptr) trigger->SetEnabled(false);
  StartRoutine(Volley());
}

Routine ArrowShotZone::Volley() {
  // The first arrow leaves at once and each later one after a delay: five arrows at 0.1 s go at
  // about 0, 0.1, 0.2, 0.3 and 0.4 s. An arrow that no longer exists is skipped without a wait.
  for (std::size_t i = 0; i < _AllArrow.size(); ++i) {
    Arrow* arrow = _AllArrow[i].Get();
    if (arrow == nullptr) continue;
    arrow->Shot();
    co_await WaitSeconds(settings._TimeDelayShot);
  }
}

void ArrowShotZone::ResetArrowZone() {
  // Comes before the list is refilled; a volley still waiting would otherwise carry on by index
  // and shoot the newly laid arrows.
  StopAllRoutines();
  for (const Ref<Arrow>& arrow : _AllArrow) {
    if (Arrow* a = arrow.Get()) Pool().Recycle(&a->gameObject());
  }
  _AllArrow.clear();
  Arm();
}

}  // namespace bf
