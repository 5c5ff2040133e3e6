/*
 * Each frame of a launched run, this turns the turret toward the stick man's camera target when
 * that is within reach, and starts a shot if no shot routine is pending. The routine takes one
 * arrow off the stock, lets the loaded one go, loads the next and waits, so the handle in
 * _CoroShot doubles as the reload lock. The stock must be set before the first load, because the
 * count also names the arrows.
 */
#include "hazards/BowTurret.h"

#include <cmath>
#include <string>

#include "game/RunEvents.h"
#include "hazards/Arrow.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ragdoll/StickMan.h"

namespace bf {

namespace {
using S = BowTurret::Settings;
const bool kRegistered = ComponentRegistrar<BowTurret>("BowTurret")
                             .Field("_ArrowTemplate", &BowTurret::settings, &S::_ArrowTemplate)
                             .Field("_ArrowPos", &BowTurret::settings, &S::_ArrowPos)
                             .Field("_NumArrowCanShot", &BowTurret::settings, &S::_NumArrowCanShot)
                             .Field("_radius", &BowTurret::settings, &S::_radius)
                             .Field("TimeReload", &BowTurret::settings, &S::TimeReload)
                             .Register();

constexpr float kDegrees = 57.29577951308232f;
}  // namespace

float BowTurret::AimAngle(const Vec3& turret, const Vec3& target) {
  // A target straight above gives atan2(-10, 0) = -90, plus 90 = 0; one to the right gives 180 +
  // 90 = 270.
  return std::atan2(turret.y - target.y, turret.x - target.x) * kDegrees + 90.0f;
}

void BowTurret::Start() {
  arrowsLeft = settings._NumArrowCanShot;
  LoadArrow();
}

void BowTurret::LoadArrow() {
  Transform* at = settings._ArrowPos.Get();
  if (at == nullptr || !settings._ArrowTemplate) {
    log::Warn("BowTurret {}: no arrow template or arrow position", name());
    return;
  }
  GameObject* copy = world().Instantiate(settings._ArrowTemplate, at->position(), at->rotation(), at);
  if (copy == nullptr) return;
  copy->SetName("Arrow" + std::to_string(arrowsLeft));
  _ArrowCurrent = Ref<Arrow>(copy->GetComponent<Arrow>());
}

void BowTurret::Update() {
  // Only a launched run has a target: the standing stick man is left alone.
  RunEvents* run = world().GetService<RunEvents>();
  if (run == nullptr || !run->IsStartGame()) return;
  StickMan* stickMan = run->CurrentStickMan();
  if (stickMan == nullptr) return;
  Transform* target = stickMan->settings._TargetFollowCam.Get();
  if (target == nullptr) return;
  const Vec3 self = transform().position();
  const Vec3 aim = target->position();
  const float d = glm::length(Vec2(self.x - aim.x, self.y - aim.y));
  if (d > settings._radius || !_ArrowCurrent) return;
  transform().SetEulerAngles(Vec3(0.0f, 0.0f, AimAngle(self, aim)));
  if (!_CoroShot && arrowsLeft > 0) _CoroShot = StartRoutine(ShotRoutine());
}

Routine BowTurret::ShotRoutine() {
  --arrowsLeft;
  if (Arrow* arrow = _ArrowCurrent.Get()) {
    // The loaded arrow hangs under _ArrowPos, so it moves to the turret's own parent before the
    // shot and no longer follows that transform.
    arrow->transform().SetParent(transform().parent(), true);
    arrow->Shot();
  }
  // The next arrow shows at once, before the wait; a stock of 3 gives Arrow3, Arrow2, Arrow1 and
  // then none.
  if (arrowsLeft > 0) LoadArrow();
  co_await WaitSeconds(settings.TimeReload);
  _CoroShot = {};
}

}  // namespace bf
