#pragma once
// The frame-rate overlay of the bridge's test mode: a smoothed frame time and
// the frames a second it makes, in red at the top left of the screen, in a
// font 2 % of the screen's height high. Added to the bridge's object when
// test mode turns on; disabling it hides the text.
#include <string>

#include "platform/core/Component.h"

namespace bf {

class Label;

class FPSDisplay : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // "16.7 ms (60 fps)" for a smoothed frame time in seconds.
  static std::string Text(float smoothedSeconds);
  float smoothedSeconds() const { return smoothed_; }

 private:
  void ShowText(bool shown);

  float smoothed_ = 0.0f;
  Ref<GameObject> canvas_;
  Ref<Label> label_;
};

}  // namespace bf
