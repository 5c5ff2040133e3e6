#include "run/MenuShowcase.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/GamePlayCTL.h"
#include "run/RunRiders.h"
#include "run/RunWidgets.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

using S = MenuShowcase::Settings;
const bool kRegistered = ComponentRegistrar<MenuShowcase>("MenuShowcase")
                             .Field("_MapAnim", &MenuShowcase::settings, &S::_MapAnim)
                             .Field("_PropAnimTemplates", &MenuShowcase::settings, &S::_PropAnimTemplates)
                             .Field("ParentAnim", &MenuShowcase::settings, &S::ParentAnim)
                             .Register();

constexpr float kFreezeDelaySeconds = 0.25f;
constexpr float kFreezeTimeScale = 0.01f;
constexpr float kLaunchDelaySeconds = 0.1f;
constexpr float kCameraHeight = 4.47f;
// Showcase maps 0 and 1 sit away from the origin; the others at it.
const Vec3 kFirstMapPlace{-30.0f, 0.0f, 0.0f};
const Vec3 kSecondMapPlace{-30.0f, 11.16f, 0.0f};
constexpr float kSecondMapPropHeight = 0.42f;
constexpr float kStickManPush = 0.85f;
constexpr float kFirstMapVehicleStrength = 1.5f;
constexpr float kVehicleStrength = 0.5f;

struct ShowcaseRide {
  int id;
  const char* poses;
};
constexpr ShowcaseRide kShowcaseVehicles[] = {{13, "Vespa"}, {14, "Moto"}, {15, "Moto 2"}, {17, "Truck"}};
constexpr int kShowcaseVehicleCount = 4;

void PlaceBodies(GameObject& copy) {
  for (Rigidbody* body : copy.GetComponentsInChildren<Rigidbody>()) body->SetPosition(body->transform().position());
}

}  // namespace

void MenuShowcase::AnimShowMainMenu() {
  Time::SetTimeScale(1.0f);
  if (CameraFl* camera = run().settings._CameraFl.Get()) {
    camera->SetTarGet(nullptr);
    camera->transform().SetPosition({0.0f, kCameraHeight, CameraFl::kDepth});
    camera->SetOrthoSize(CameraFl::kFollowOrtho);
  }
  _IsAnimMainMenuIsPlay = true;
  const std::vector<Ref<GameObject>>& maps = settings._MapAnim;
  Transform* parent = settings.ParentAnim.Get();
  if (parent) parent->SetPosition({0.0f, 0.0f, 0.0f});
  for (const Ref<GameObject>& map : maps) Show(map, false);
  const int idx = maps.empty() ? 0 : Random::Range(0, static_cast<int>(maps.size()));
  if (!maps.empty()) Show(maps[idx], true);

  // The previous showcase's launch and freeze-frame must not act on this one's copies.
  StopRoutine(launch_);
  StopRoutine(_CoroSlowTime);
  DestroyCopies();
  RunRiders& riders = run().riders();
  _StickManMainMenu = Ref<StickMan>(riders.CreateStickMan(run().RunParent()));

  const ShowcaseRide& pick = kShowcaseVehicles[Random::Range(0, kShowcaseVehicleCount)];
  riders.SetPoseWhenSelectNewVehicle(pick.id, pick.poses, true, true);

  // The rider grips the showcase vehicle as a run's rider grips the run's one.
  if (StickMan* man = _StickManMainMenu.Get(); man && _CurrentVehicleMainMenu) {
    man->_IsUseHolderFoot = _CurrentVehicleMainMenu->settings._IsUseHolderFoot;
  }
  if (parent) {
    if (StickMan* man = _StickManMainMenu.Get()) man->transform().SetParent(parent);
    if (Vehicle* vehicle = _CurrentVehicleMainMenu.Get()) vehicle->transform().SetParent(parent);
    if (idx == 0) parent->SetPosition(kFirstMapPlace);
    if (idx == 1) parent->SetPosition(kSecondMapPlace);
    // Their joints are built at the next physics step from the bodies' poses,
    // so the bodies take the move now; else each joint would hold its parts
    // as far apart as ParentAnim moved and the rider would tear at the launch.
    if (StickMan* man = _StickManMainMenu.Get()) PlaceBodies(man->gameObject());
    if (Vehicle* vehicle = _CurrentVehicleMainMenu.Get()) PlaceBodies(vehicle->gameObject());
  }
  if (StickMan* man = _StickManMainMenu.Get(); man && run().profile()) {
    const std::vector<std::string> poses = run().profile()->StringNamePose(pick.poses);
    if (riders.numPose() < static_cast<int>(poses.size())) man->SetPose(poses[riders.numPose()]);
  }

  const std::vector<TemplateRef>& props = settings._PropAnimTemplates;
  if (!props.empty()) {
    const TemplateRef& prop = props[Random::Range(0, static_cast<int>(props.size()))];
    Transform* propParent = parent ? parent->parent() : nullptr;
    if (GameObject* copy = world().Instantiate(prop, propParent)) {
      copy->transform().SetPosition({0.0f, idx == 1 ? kSecondMapPropHeight : 0.0f, 0.0f});
      _PropNowAnimMainMenu = Ref<GameObject>(copy);
    }
  }
  launch_ = StartRoutine(Launch(idx));
}

Routine MenuShowcase::Launch(int mapIndex) {
  co_await WaitSeconds(kLaunchDelaySeconds);
  if (StickMan* man = _StickManMainMenu.Get()) man->_AddArowForce(kStickManPush);
  if (Vehicle* vehicle = _CurrentVehicleMainMenu.Get()) {
    vehicle->AddForce(mapIndex == 0 ? kFirstMapVehicleStrength : kVehicleStrength);
  }
}

void MenuShowcase::AdoptVehicle(Vehicle* vehicle) {
  if (Vehicle* previous = _CurrentVehicleMainMenu.Get()) Retire(previous->gameObject());
  _CurrentVehicleMainMenu = Ref<Vehicle>(vehicle);
}

void MenuShowcase::ChangeSlowTime() {
  // A second call while one waits starts another; the handle keeps the latest.
  _CoroSlowTime = StartRoutine(TimeChange());
}

Routine MenuShowcase::TimeChange() {
  co_await WaitSeconds(kFreezeDelaySeconds);
  Time::SetTimeScale(kFreezeTimeScale);
}

void MenuShowcase::Retire(GameObject& copy) {
  // Out of the physics at once: destruction waits for the end of the frame,
  // and the next copies are put right where this one is.
  copy.SetActive(false);
  world().Destroy(&copy);
}

void MenuShowcase::DestroyCopies() {
  if (StickMan* old = _StickManMainMenu.Get()) Retire(old->gameObject());
  if (Vehicle* old = _CurrentVehicleMainMenu.Get()) Retire(old->gameObject());
  if (GameObject* old = _PropNowAnimMainMenu.Get()) Retire(*old);
  _StickManMainMenu = {};
  _CurrentVehicleMainMenu = {};
  _PropNowAnimMainMenu = {};
}

void MenuShowcase::Stop() {
  StopRoutine(_CoroSlowTime);
  StopRoutine(launch_);
  DestroyCopies();
  for (const Ref<GameObject>& map : settings._MapAnim) Show(map, false);
  _IsAnimMainMenuIsPlay = false;
}

}  // namespace bf
