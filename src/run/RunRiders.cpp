/*
 * Makes, replaces and destroys the run's stick man and vehicle from scene templates, matched by
 * catalogue ID, and puts poses on the stick man. A vehicle choice goes through
 * SetPoseWhenSelectNewVehicle, which stores the id and pose list name before _InstanceVehicle and
 * ApplyPose read them. The arrows and the vehicle choice share one pose index, which outlives the
 * copies until a reset is asked for. A vehicle made for the showcase is handed over, and the run
 * is left with none of its own.
 */
#include "run/RunRiders.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/MenuShowcase.h"
#include "run/RunWidgets.h"
#include "services/BridgeController.h"
#include "vehicle/Vehicle.h"

namespace bf {

namespace {

using S = RunRiders::Settings;
const bool kRegistered = ComponentRegistrar<RunRiders>("RunRiders")
                             .Field("_StickManTemplates", &RunRiders::settings, &S::_StickManTemplates)
                             .Field("_VehiclesTemplates", &RunRiders::settings, &S::_VehiclesTemplates)
                             .Register();

constexpr const char* kStandingPose = "1_Stand_NoVehicleNeck";

// Gives -1 for a template without a root or a StickMan, so such an entry matches no ID from 0 up.
int StickManId(const TemplateRef& stickMan) {
  GameObject* root = stickMan.Root();
  const StickMan* man = root ? root->GetComponent<StickMan>() : nullptr;
  return man ? man->settings.ID : -1;
}

int VehicleId(const TemplateRef& vehicle) {
  GameObject* root = vehicle.Root();
  const Vehicle* car = root ? root->GetComponent<Vehicle>() : nullptr;
  return car ? car->settings.ID : -1;
}

void Follow(CameraFl* camera, const StickMan* man) {
  if (camera && man) camera->SetTarGet(man->settings._TargetFollowCam.Get());
}

}  // namespace

TemplateRef RunRiders::CurrentStickManTemplate() const {
  // Without a profile the choice falls to ID 1.
  Func* profile = run().profile();
  // Compared as floats: a stored value such as 1e30 or inf has no int to cast to.
  const float wanted = profile ? profile->StickManCurrent() : 1.0f;
  const std::vector<TemplateRef>& templates = settings._StickManTemplates;
  for (const TemplateRef& candidate : templates) {
    if (static_cast<float>(StickManId(candidate)) == wanted) return candidate;
  }
  if (templates.empty()) {
    log::Error("run: no stick man templates to choose from");
    return {};
  }
  // A save naming no stick man would block every run; the first one always exists.
  const TemplateRef& first = templates.front();
  log::Warn("run: no stick man template with ID {}; riding stick man {} instead", wanted, StickManId(first));
  // Written back so that the next lookup matches at once instead of warning again.
  if (profile) profile->SetStickManCurrent(static_cast<float>(StickManId(first)));
  return first;
}

StickMan* RunRiders::CreateStickMan(Transform* parent) {
  const TemplateRef stickMan = CurrentStickManTemplate();
  if (!stickMan) return nullptr;
  GameObject* copy = world().Instantiate(stickMan, parent);
  return copy ? copy->GetComponent<StickMan>() : nullptr;
}

// Only the stick man is replaced here; a vehicle copy, if there is one, stays. From now on the
// pose arrows step through the list stored under "None".
void RunRiders::NewStandingStickMan() {
  _NameVehicle = "None";
  if (StickMan* old = _StickManCurrent.Get()) world().Destroy(&old->gameObject());
  _StickManCurrent = Ref<StickMan>(CreateStickMan(run().RunParent()));
  if (StickMan* man = _StickManCurrent.Get()) {
    man->SetPose(kStandingPose);
    Follow(run().settings._CameraFl.Get(), man);
  }
}

void RunRiders::InstantiateStick() {
  if (StickMan* old = _StickManCurrent.Get()) {
    // The parent is read before the old copy is destroyed, so the new one takes the same place in
    // the scene.
    Transform* parent = old->transform().parent();
    world().Destroy(&old->gameObject());
    _StickManCurrent = Ref<StickMan>(CreateStickMan(parent));
    Follow(run().settings._CameraFl.Get(), _StickManCurrent.Get());
  }
  // Runs after the stick man is renewed, because _InstanceVehicle sets the foot holder flag on
  // whichever stick man is current. With no vehicle this step is skipped and the run stays on
  // foot.
  if (Vehicle* old = _CurrentVehicle.Get()) {
    world().Destroy(&old->gameObject());
    _CurrentVehicle = {};
    SetPoseWhenSelectNewVehicle(_idStringPose, "", false, false);
  }
}

std::vector<std::string> RunRiders::Poses() const {
  Func* profile = run().profile();
  return profile ? profile->StringNamePose(_NameVehicle) : std::vector<std::string>{};
}

int RunRiders::PoseCount() const { return static_cast<int>(Poses().size()); }

void RunRiders::ApplyPose(int index) {
  // Needs a profile for the pose list and a stick man to wear the pose; with either one absent
  // nothing changes.
  StickMan* man = _StickManCurrent.Get();
  if (!run().profile() || !man) return;
  const std::vector<std::string> poses = Poses();
  // A vehicle without poses, or an index from another list, leaves the pose as it is.
  if (index < 0 || index >= static_cast<int>(poses.size())) return;
  man->SetPose(poses[index]);
}

void RunRiders::SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset) {
  // A vehicle's list may be shorter than the last one's. Index 4 kept for a list of 3 would leave
  // the pose unchanged, while 0 fits any list that isn't empty.
  if (reset) numPose_ = 0;
  _idStringPose = id;
  _NameVehicle = nameVehicle;
  _InstanceVehicle(id, anim);
  // A showcase copy doesn't touch the run's stick man, so his pose is left alone.
  if (!anim) ApplyPose(numPose_);
  // Closes the panel directly rather than through TogglePanel, so choosing a vehicle brings no
  // interstitial.
  Show(run().widgets._PnlVehicle, false);
  if (!run().IsShowcase()) {
    if (BridgeController* bridge = run().bridge()) bridge->HideNative();
  }
}

// The old vehicle goes first whatever follows, so id 0, an unknown id or a failed copy all leave
// the run on foot. The search compares with _idStringPose, which the caller must already have set
// to the same id.
void RunRiders::_InstanceVehicle(int id, bool anim) {
  DestroyVehicle();
  if (id == 0) return;
  for (const TemplateRef& candidate : settings._VehiclesTemplates) {
    if (VehicleId(candidate) != _idStringPose) continue;
    // The copy keeps the template's position but takes a fixed rotation in place of the template's
    // own.
    const Vec3 at = candidate.Root()->transform().position();
    GameObject* copy = world().Instantiate(candidate);
    if (!copy) return;
    copy->transform().SetPositionAndRotation(at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Vehicle* vehicle = copy->GetComponent<Vehicle>();
    if (anim) {
      // Returns before _CurrentVehicle is set: the showcase holds this copy, and DestroyVehicle
      // here will not remove it.
      run().showcase().AdoptVehicle(vehicle);
      return;
    }
    if (Transform* parent = run().RunParent()) copy->transform().SetParent(parent);
    _CurrentVehicle = Ref<Vehicle>(vehicle);
    // The vehicle decides whether the stick man uses its foot holders, so a stick man created
    // later needs the vehicle made again to get the flag.
    if (StickMan* man = _StickManCurrent.Get(); man && vehicle) man->_IsUseHolderFoot = vehicle->settings._IsUseHolderFoot;
    return;
  }
  log::Warn("run: no vehicle template with ID {}; the run goes on foot", _idStringPose);
}

void RunRiders::DestroyVehicle() {
  if (Vehicle* old = _CurrentVehicle.Get()) world().Destroy(&old->gameObject());
  _CurrentVehicle = {};
}

void RunRiders::ShowChosenPose() {
  ApplyPose(numPose_);
  run().menu().ClickButton();
}

void RunRiders::_NextPos() {
  const int count = run().profile() ? PoseCount() : 0;
  if (count == 0) return;
  // Wraps at the end: with 3 poses, 2 goes to 0.
  numPose_ = numPose_ + 1 >= count ? 0 : numPose_ + 1;
  ShowChosenPose();
}

void RunRiders::_PrePos() {
  const int count = run().profile() ? PoseCount() : 0;
  if (count == 0) return;
  // Wraps at the start: with 3 poses, 0 goes to 2.
  numPose_ = numPose_ - 1 < 0 ? count - 1 : numPose_ - 1;
  ShowChosenPose();
}

void RunRiders::TogglePanel(const Ref<GameObject>& panel, const char* shopTweens, const char* closePlacement,
                            void (MenuLink::*selectNext)()) {
  GameObject* shown = panel.Get();
  if (!shown) return;
  // Read before SetActive, since the new state decides which branch runs. A panel absent from the
  // scene ends the call earlier, without even the click sound.
  const bool opening = !shown->activeSelf();
  shown->SetActive(opening);
  MenuLink& menu = run().menu();
  BridgeController* bridge = run().bridge();
  if (opening) {
    (menu.*selectNext)();
    menu.PlayTween(shopTweens);
    if (bridge) bridge->ShowNative();
  } else {
    // The native advert is hidden before the interstitial is asked for.
    if (bridge) bridge->HideNative();
    menu.InterAds(closePlacement, {});
  }
  menu.ClickButton();
}

void RunRiders::ShowPnlVehicle() {
  TogglePanel(run().widgets._PnlVehicle, "AllTweenVehicleShop", "closevehicleshop", &MenuLink::CheckShowNextBuyVehicle);
}

void RunRiders::ShowStickShop() {
  TogglePanel(run().widgets._PnlStickShop, "AllTweenStickShop", "closestickshop", &MenuLink::CheckShowNextBuyStick);
}

}  // namespace bf
