#pragma once
// An arrow trap: a row of arrows laid out in a zone, fired one after another
// when a body part enters the trap's trigger. One volley per arming; the map
// re-arms it on every reset.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace bf {

class Arrow;
class Collider;

class ArrowShotZone : public Component {
 public:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  // A body part already inside at launch fires the trap as well.
  void OnTriggerStay(Collider& other) override;

  void ResetArrowZone();

  // What scene data sets.
  struct Settings {
    TemplateRef _ArrowTemplate;
    float _ArrowAngle = 0.0f;  // z rotation of every arrow, degrees
    Ref<Transform> _TargetZone;
    Vec3 Zone{1.0f, 1.0f, 0.0f};
    float _TimeDelayShot = 0.1f;  // scaled seconds between two arrows
    int _ArrowCount = 5;
    Ref<bf::Collider> Collider;  // the trap's trigger; none: the trap's own collider
  };
  Settings settings;

  std::vector<Ref<Arrow>> _AllArrow;

 private:
  void Arm();
  void Fire(bf::Collider& other);
  Routine Volley();

  Ref<bf::Collider> trigger_;  // taken on first arming
};

}  // namespace bf
