#pragma once
// A bow turret: aims at the stick man while it is within reach and shoots its
// limited stock of arrows, one every `TimeReload` seconds.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace bf {

class Arrow;

class BowTurret : public Component {
 public:
  void Start() override;
  void Update() override;

  // Turret rotation about z (degrees) that points the loaded arrow at `target`.
  static float AimAngle(const Vec3& turret, const Vec3& target);

  // What scene data sets.
  struct Settings {
    TemplateRef _ArrowTemplate;
    Ref<Transform> _ArrowPos;
    int _NumArrowCanShot = 3;
    float _radius = 20.0f;    // reach in the x-y plane
    float TimeReload = 1.0f;  // scaled seconds between two shots
  };
  Settings settings;

  int arrowsLeft = 0;  // of the stock, from the first frame on
  Ref<Arrow> _ArrowCurrent;
  RoutineHandle _CoroShot;

 private:
  void LoadArrow();
  Routine ShotRoutine();
};

}  // namespace bf
