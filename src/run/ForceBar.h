#pragma once
// The launch strength: while the force button is held the bar climbs from 0
// to 1 and falls back in steps of 0.04, one step every 0.015 s of game time
// (at most one per frame); its level at release launches the run.
#include "platform/core/Component.h"

namespace bf {

class Label;
class Picture;

class ForceBar : public Component {
 public:
  void Click();
  void UnClick();
  void ResetBar();

  float Value() const { return fill_; }
  // Also scales and colours the bar.
  void SetValue(float value);

  Ref<Picture> _BarSprite;
  Color _MinColor = Color::FromBytes(75, 150, 75, 255);
  Color _MaxColor = Color::FromBytes(200, 100, 50, 255);
  float _MaxScale = 1.25f;
  Ref<Label> _TxtStart;
  Ref<Label> _TxtTapAndHold;
  float _amount = 0.04f;  // change per tick; its sign is the direction
  RoutineHandle _CoroClick;

 private:
  Routine ClickDelay();
  float fill_ = 0.0f;
};

}  // namespace bf
