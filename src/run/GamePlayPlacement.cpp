// Prop placement before a launch, and the background quads of a map.
#include "hazards/Map.h"
#include "hazards/PropHolder.h"
#include "platform/core/ObjectPool.h"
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
#include "run/ShowWidget.h"
#include "run/MenuLink.h"

namespace bf {

namespace {

// Scatters a map's background quads from a pool and runs the view in which props are placed before
// a launch. ClickPropBt saves the camera's zoom and field of view, shows the holders and eases to
// the map's prop view. A tapped holder is remembered in _PropCurrent, and _CrePop hands the chosen
// prop to it. DoneProp hides the holders and eases back to the saved values, so it relies on
// ClickPropBt having run first.
constexpr int kUiLayer = 5;
constexpr float kUiRayLength = 500.0f;
constexpr float kToPropViewSeconds = 0.75f;
constexpr float kFromPropViewSeconds = 1.0f;

void ShowHolders(const std::vector<Ref<PropHolder>>& holders, bool shown) {
  for (const Ref<PropHolder>& holder : holders) {
    if (PropHolder* place = holder.Get()) place->gameObject().SetActive(shown);
  }
}

}  // namespace

// Recycles the previous quads first, so repeated calls do not pile them up. `zone` is a full size
// centred on `center`: a zone.x of 20 spreads quads from 10 left to 10 right of it. Its z is not
// used, as depth comes from the bands.
void GamePlayCTL::CreateBackgroundQuads(const Vec3& center, const Vec3& zone) {
  if (!_QuadTemplate) return;
  ObjectPool& pool = Pool();
  pool.RecycleAll(_QuadTemplate);
  struct Band {
    float nearDepth, farDepth;
    int layer;
  };
  // Each band draws its own count of 40 to 69 quads, and the layer keeps near and far quads apart
  // for whatever selects by layer.
  for (const Band band : {Band{0.0f, 25.0f, 30}, Band{25.0f, 50.0f, 31}}) {
    const int count = Random::Range(40, 70);
    for (int i = 0; i < count; ++i) {
      const Vec3 at{center.x + Random::Range(-zone.x / 2.0f, zone.x / 2.0f),
                    center.y + Random::Range(-zone.y / 2.0f, zone.y / 2.0f),
                    Random::Range(band.nearDepth, band.farDepth)};
      const float degrees = static_cast<float>(Random::Range(0, 360));
      GameObject* quad = pool.Spawn(_QuadTemplate, at, QuatFromEuler({0.0f, 0.0f, degrees}));
      if (quad) quad->SetLayer(band.layer);
    }
  }
}

void GamePlayCTL::RecycleQuad() {
  if (_QuadTemplate) Pool().RecycleAll(_QuadTemplate);
}

void GamePlayCTL::ClickPropBt() {
  // Props are placed during set-up only.
  if (_isClick || _IsStartGame || _IsComplete) return;
  Map* map = MapCurrent.Get();
  CameraFl* follow = _CameraFl.Get();
  if (follow) {
    if (!_tweenPositionCamera) _tweenPositionCamera = Ref<Tween>(follow->GetComponent<TweenPosition>());
    // Following is switched off before the tween starts, so that the two do not both steer the
    // camera.
    follow->SetTarGet(nullptr);
    if (auto* tween = dynamic_cast<TweenPosition*>(_tweenPositionCamera.Get()); tween && map) {
      tween->from = follow->transform().position();
      tween->to = map->_CameraPropPosi;
      tween->ResetToBeginning();
      tween->SetEnabled(true);
      tween->PlayForward();
    }
    // Taken before LerpAtoB starts changing the zoom; read later, it would save a value from the
    // middle of the ease.
    _CameraPropOrthoSizeOld = follow->OrthoSize();
  }
  _CamFiedOfViewOld = _1 ? _1->fieldOfView : 0.0f;
  if (map) {
    // The target field of view is drawn anew, between 15 and 40, each time the view opens.
    StartRoutine(LerpAtoB(follow ? follow->OrthoSize() : 0.0f, map->_CameraPropOrthoSize, kToPropViewSeconds,
                          _CamFiedOfViewOld, Random::Range(15.0f, 40.0f)));
  }
  Show(_ButtonStart, false);
  Show(_ButtonPropDone, true);
  ShowHolders(_PropHolder, true);
  Show(_ButtonLeft, false);
}

// Casts a ray from the UI camera through the pointer and looks at the one hit it gets back.
// Without a UI camera or a hit the answer is false, so the click counts as meant for the scene.
bool GamePlayCTL::CheckClickUi() const {
  const Camera* camera = cameraUI.Get();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  RaycastHit hit;
  if (!Physics::Raycast(ray.origin, ray.direction, hit, kUiRayLength)) return false;
  return hit.collider && hit.collider->gameObject().layer() == kUiLayer;
}

// The UI check comes first, so a tap on a button does not also pick the holder behind it.
void GamePlayCTL::GetPosiSetProp(PropHolder& holder) {
  if (CheckClickUi()) return;
  Show(_PnlProp, true);
  menu_->CheckShowNextBuyProp();
  menu_->PlayTween("AllTweenPropShop");
  _PropCurrent = Ref<PropHolder>(&holder);
  menu_->ClickButton();
}

void GamePlayCTL::_CrePop(const TemplateRef& prop) {
  // A toggle, not a plain close: it shuts the panel because GetPosiSetProp opened it.
  if (GameObject* panel = _PnlProp.Get()) panel->SetActive(!panel->activeSelf());
  if (PropHolder* holder = _PropCurrent.Get()) holder->GetProp(prop);
  menu_->ClickButton();
}

// The panel stays up until InterAds runs the callback.
void GamePlayCTL::UnActivePnlProp() {
  const Ref<GamePlayCTL> self(this);
  menu_->InterAds("closepropshop", [self] {
    if (GamePlayCTL* run = self.Get()) Show(run->_PnlProp, false);
  });
}

void GamePlayCTL::DoneProp() {
  Show(_ButtonStart, true);
  Show(_ButtonPropDone, false);
  CameraFl* follow = _CameraFl.Get();
  StickMan* man = _StickManCurrent.Get();
  // Following resumes only if the run has a stick man; otherwise the camera is left without a
  // target.
  if (follow && man) follow->SetTarGet(man->_TargetFollowCam.Get());
  StartRoutine(LerpAtoB(follow ? follow->OrthoSize() : 0.0f, _CameraPropOrthoSizeOld, kFromPropViewSeconds,
                        _1 ? _1->fieldOfView : 0.0f, _CamFiedOfViewOld));
  ShowHolders(_PropHolder, false);
  Show(_ButtonLeft, true);
  menu_->ClickButton();
}

// Moves zoom and field of view together in a straight line, one step per frame. With a = 4, b = 8
// and a duration of 0.75, a frame of 0.25 s adds a third and gives a zoom of about 5.33. The clamp
// makes a long last frame end on b instead of past it.
Routine GamePlayCTL::LerpAtoB(float a, float b, float duration, float fiedCamA, float fiedCamB) {
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime() / duration;
    const float k = std::clamp(t, 0.0f, 1.0f);
    if (CameraFl* follow = _CameraFl.Get()) follow->SetOrthoSize(a + k * (b - a));
    const float fov = fiedCamA + (fiedCamB - fiedCamA) * k;
    if (Camera* second = _2.Get()) second->fieldOfView = fov;
    if (Camera* first = _1.Get()) first->fieldOfView = fov;
    co_await NextFrame();
  }
}

}  // namespace bf
