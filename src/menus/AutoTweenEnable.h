#pragma once
// A panel that animates in whenever it is shown and hides itself once it has
// animated out (Close). The deals and seasonal panels close this way.
#include <vector>

#include "platform/core/Component.h"

namespace bf {

class TweenAlpha;
class TweenPosition;
class TweenScale;

class AutoTweenEnable : public Component {
 public:
  struct Settings {
    std::vector<Ref<TweenAlpha>> twas;
    std::vector<Ref<TweenScale>> twss;
    std::vector<Ref<TweenPosition>> twps;
  };

  void OnEnable() override;
  void Start() override;
  // Fades out with the first alpha tween (nothing without one), then hides.
  void Close();
  // The first alpha tween has finished: hidden when it ran backwards.
  void OnClose();

  Settings settings;
};

}  // namespace bf
