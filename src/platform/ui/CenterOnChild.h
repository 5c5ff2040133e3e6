#pragma once
// Centres a scroll view on one of its content's children: on request, and,
// while enabled, on the child nearest the view's centre whenever a drag ends.
// It sits on the scroll view or below it (on the content, say) and springs
// the view, so a centring carries on after this component is switched off.
#include "platform/core/Component.h"

namespace bf {

class ScrollView;

class CenterOnChild : public Component {
 public:
  void CenterOn(Transform& child);
  // Centres the content's child nearest the view's centre.
  void Recenter();
  Transform* centeredObject() const { return centered_.Get(); }

  void OnEnable() override;
  void OnDisable() override;

  float springStrength_ = 8.0f;

 private:
  ScrollView* View() const;
  Ref<Transform> centered_;
  Ref<ScrollView> hooked_;
  int listener_ = 0;
};

}  // namespace bf
