#pragma once
// A control that takes presses. A press on it sends onPress; letting go
// sends onRelease wherever the pointer is then; letting go over it again,
// without having dragged a scroll view, also sends onClick. Scene data binds
// the events; code can add listeners. A button that is not interactable, or
// switched off, takes no presses (and still keeps taps from the world).
#include "platform/core/Component.h"
#include "platform/ui/SceneEvent.h"

namespace bf {

class Button : public Component {
 public:
  void Press();
  void Release();
  void Click();
  bool pressed() const { return pressed_; }

  void OnDisable() override;

  SceneEvent onPress_;
  SceneEvent onRelease_;
  SceneEvent onClick_;
  bool interactable_ = true;

 private:
  bool pressed_ = false;
};

}  // namespace bf
