#pragma once
// Prop placement before a launch: the camera glides to an overview of the
// map, the prop places show, a tap on one opens the prop panel, a pick puts
// the prop on it, and Done brings the camera back to the stick man. Outside
// set-up (launched, or on the end panel) none of it does anything.
#include "platform/core/Template.h"
#include "run/RunPart.h"

namespace bf {

class Camera;
class PropHolder;
class Tween;

class PropPlacement : public RunPart {
 public:
  struct Settings {
    Ref<Camera> cameraUI;
    // The two perspective background cameras, whose field of view follows the lens.
    Ref<Camera> _1;
    Ref<Camera> _2;
  };
  Settings settings;

  void ClickPropBt();
  void GetPosiSetProp(PropHolder& holder);
  void _CrePop(const TemplateRef& prop);
  void UnActivePnlProp();
  void DoneProp();
  // The pointer is over a UI control.
  bool CheckClickUi() const;

 private:
  bool InSetUp() const;
  Routine LerpAtoB(float a, float b, float duration, float fiedCamA, float fiedCamB);

  Ref<Tween> _tweenPositionCamera;  // found on the camera on first use
  Ref<PropHolder> _PropCurrent;     // the place being furnished
  float _CameraPropOrthoSizeOld = 0.0f;
  float _CamFiedOfViewOld = 0.0f;
};

}  // namespace bf
