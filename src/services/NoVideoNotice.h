#pragma once
// The short notice a rewarded-advert button gives when no rewarded advert is
// ready: "NoVideo" in the player's language, over everything, for kSeconds
// of real time (a paused or slowed game does not keep it up). Asked again
// while it is up, it stays and starts its time afresh. The advert wrappers
// show it; the bridge's callback contract does not change (nothing runs).
#include "platform/core/Component.h"

namespace bf {

class Label;
class World;

class NoVideoNotice : public Component {
 public:
  static constexpr float kSeconds = 2.0f;
  static constexpr const char* kTextId = "NoVideo";

  // Shows the world's notice (making it when it is not up).
  static NoVideoNotice& Show(World& world);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  const Label* label() const { return label_.Get(); }

 private:
  void Restart();

  double shownAt_ = 0.0;
  Ref<Label> label_;
};

}  // namespace bf
