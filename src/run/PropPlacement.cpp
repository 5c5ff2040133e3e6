/*
 * Runs the prop-placing stage between setting up a run and launching it. ClickPropBt saves the
 * lens, sends the camera to the map's prop view and shows the holders; GetPosiSetProp remembers
 * the tapped holder and opens the panel; _CrePop gives that holder the picked prop; DoneProp hides
 * the holders and eases the lens back. The saved orthographic size and field of view link the
 * first step to the last, so ClickPropBt has to come before DoneProp.
 */
#include "run/PropPlacement.h"

#include <algorithm>

#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenPosition.h"
#include "ragdoll/StickMan.h"
#include "run/CameraFl.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

using S = PropPlacement::Settings;
const bool kRegistered = ComponentRegistrar<PropPlacement>("PropPlacement")
                             .Field("cameraUI", &PropPlacement::settings, &S::cameraUI)
                             .Field("_1", &PropPlacement::settings, &S::_1)
                             .Field("_2", &PropPlacement::settings, &S::_2)
                             .Register();

constexpr int kUiLayer = 5;
constexpr float kUiRayLength = 500.0f;
constexpr float kToPropViewSeconds = 0.75f;
constexpr float kFromPropViewSeconds = 1.0f;
constexpr float kMinPropViewFieldOfView = 15.0f;
constexpr float kMaxPropViewFieldOfView = 40.0f;

void ShowHolders(const std::vector<Ref<PropHolder>>& holders, bool shown) {
  for (const Ref<PropHolder>& holder : holders) {
    if (PropHolder* place = holder.Get()) place->gameObject().SetActive(shown);
  }
}

float FieldOfView(const Ref<Camera>& camera) { return camera ? camera->fieldOfView : 0.0f; }

}  // namespace

bool PropPlacement::InSetUp() const { return !run().IsLaunched() && !run().IsStartGame() && !run().IsComplete(); }

void PropPlacement::ClickPropBt() {
  if (!InSetUp()) return;
  Map* map = run().MapCurrent();
  CameraFl* follow = run().settings._CameraFl.Get();
  if (follow) {
    // Looked up once and held as a plain Tween, hence the cast back to TweenPosition before its
    // from and to are set.
    if (!_tweenPositionCamera) _tweenPositionCamera = Ref<Tween>(follow->GetComponent<TweenPosition>());
    follow->SetTarGet(nullptr);
    if (auto* tween = dynamic_cast<TweenPosition*>(_tweenPositionCamera.Get()); tween && map) {
      // The glide starts from where the camera is now, so from and to are set before
      // ResetToBeginning rewinds the tween.
      tween->from = follow->transform().position();
      tween->to = map->_CameraPropPosi;
      tween->ResetToBeginning();
      tween->SetEnabled(true);
      tween->PlayForward();
    }
    // Saved before LerpAtoB starts changing the lens; DoneProp uses both saved values as its
    // targets.
    _CameraPropOrthoSizeOld = follow->OrthoSize();
  }
  _CamFiedOfViewOld = FieldOfView(settings._1);
  if (map) {
    StartRoutine(LerpAtoB(follow ? follow->OrthoSize() : 0.0f, map->_CameraPropOrthoSize, kToPropViewSeconds,
                          _CamFiedOfViewOld, Random::Range(kMinPropViewFieldOfView, kMaxPropViewFieldOfView)));
  }
  const RunWidgets& widgets = run().widgets;
  Show(widgets._ButtonStart, false);
  Show(widgets._ButtonPropDone, true);
  ShowHolders(run().PropHolders(), true);
  Show(widgets._ButtonLeft, false);
}

// Casts a ray from the UI camera through the pointer and looks at the hit it reports: only a
// collider on kUiLayer counts. With no camera or no hit the answer is false, and GetPosiSetProp
// takes the tap as meant for the holder.
bool PropPlacement::CheckClickUi() const {
  const Camera* camera = settings.cameraUI.Get();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, hit, kUiRayLength)) return false;
  return hit.collider && hit.collider->gameObject().layer() == kUiLayer;
}

void PropPlacement::GetPosiSetProp(PropHolder& holder) {
  if (!InSetUp() || CheckClickUi()) return;
  MenuLink& menu = run().menu();
  Show(run().widgets._PnlProp, true);
  menu.CheckShowNextBuyProp();
  menu.PlayTween("AllTweenPropShop");
  // _CrePop has no holder argument, so the tapped one is kept here for the pick that follows.
  _PropCurrent = Ref<PropHolder>(&holder);
  menu.ClickButton();
}

void PropPlacement::_CrePop(const TemplateRef& prop) {
  if (!InSetUp()) return;
  // A toggle, not a plain hide: the panel GetPosiSetProp opened closes on the pick.
  if (GameObject* panel = run().widgets._PnlProp.Get()) panel->SetActive(!panel->activeSelf());
  if (PropHolder* holder = _PropCurrent.Get()) holder->GetProp(prop);
  run().menu().ClickButton();
}

void PropPlacement::UnActivePnlProp() {
  // The callback may run after this component is gone, so it holds a Ref and checks it instead of
  // capturing this. The panel hides only once the advert wrapper calls back.
  const Ref<PropPlacement> self(this);
  run().menu().InterAds("closepropshop", [self] {
    if (PropPlacement* placement = self.Get()) Show(placement->run().widgets._PnlProp, false);
  });
}

void PropPlacement::DoneProp() {
  const RunWidgets& widgets = run().widgets;
  Show(widgets._ButtonStart, true);
  Show(widgets._ButtonPropDone, false);
  CameraFl* follow = run().settings._CameraFl.Get();
  StickMan* man = run().CurrentStickMan();
  if (follow && man) follow->SetTarGet(man->settings._TargetFollowCam.Get());
  StartRoutine(LerpAtoB(follow ? follow->OrthoSize() : 0.0f, _CameraPropOrthoSizeOld, kFromPropViewSeconds,
                        FieldOfView(settings._1), _CamFiedOfViewOld));
  ShowHolders(run().PropHolders(), false);
  Show(widgets._ButtonLeft, true);
  run().menu().ClickButton();
}

Routine PropPlacement::LerpAtoB(float a, float b, float duration, float fiedCamA, float fiedCamB) {
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime() / duration;
    // The last step usually overshoots, say t = 1.02; clamping it makes the lens stop at b instead
    // of going past.
    const float k = std::clamp(t, 0.0f, 1.0f);
    if (CameraFl* follow = run().settings._CameraFl.Get()) follow->SetOrthoSize(a + k * (b - a));
    const float fov = fiedCamA + (fiedCamB - fiedCamA) * k;
    if (Camera* second = settings._2.Get()) second->fieldOfView = fov;
    if (Camera* first = settings._1.Get()) first->fieldOfView = fov;
    co_await NextFrame();
  }
}

}  // namespace bf
