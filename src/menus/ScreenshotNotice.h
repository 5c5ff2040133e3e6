#pragma once
// The short notice after F12: "Screenshot saved" with the file's name, or
// that it could not be kept, for a few seconds of real time (pauses and slow
// motion do not hold it). It is its world's ScreenshotListener while it lives.
//
// Scene data: "_Notice" (the node shown), "_TxtNotice" (its label),
// "_Seconds" (how long it shows, default 2.5).
#include "platform/core/Component.h"
#include "platform/window/PlayerScreenshots.h"

namespace bf {

class Label;

class ScreenshotNotice : public Component, public ScreenshotListener {
 public:
  struct Settings {
    Ref<GameObject> _Notice;
    Ref<Label> _TxtNotice;
    float _Seconds = 2.5f;
  };

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnScreenshot(const std::optional<std::filesystem::path>& file) override;

  Settings settings;

 private:
  float shownFor_ = -1.0f;  // seconds shown so far; below 0 while hidden
};

}  // namespace bf
