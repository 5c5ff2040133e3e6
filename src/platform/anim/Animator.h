#pragma once
// Holds named poses over an object's descendants and plays one of them:
// Play("1_Stand") moves the listed nodes to that pose, at once or blended
// over the state's blend time (scaled game time x speed). While enabled the
// animator keeps its nodes in the current pose every frame, as a rig driven
// by animation would; switching it off leaves them free for physics.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/core/Component.h"

namespace bf {

class Animator : public Component {
 public:
  // Scene data fields.
  std::vector<AnimatorState> states;
  std::string defaultState;  // played at once when the animator first runs
  float speed = 1.0f;        // blend speed; 0 freezes a blend halfway

  // Goes to the named state with its own blend time; an unknown name logs
  // and changes nothing.
  void Play(const std::string& stateName);
  // Goes to the named state over `seconds` (0: at once).
  void CrossFade(const std::string& stateName, float seconds);
  // The state played last ("" before any).
  const std::string& currentState() const { return current_; }
  // A blend is still under way.
  bool isBlending() const { return blendTime_ > 0.0f && blendElapsed_ < blendTime_; }
  const AnimatorState* FindState(std::string_view stateName) const;

  void Start() override;
  void Update() override;

 private:
  struct Track {
    Ref<Transform> node;
    float fromRotation = 0.0f;
    float toRotation = 0.0f;
    bool hasPosition = false;
    Vec3 fromPosition{0.0f};
    Vec3 toPosition{0.0f};
  };
  void Apply(float t);

  std::string current_;
  std::vector<Track> tracks_;
  float blendTime_ = 0.0f;
  float blendElapsed_ = 0.0f;
};

}  // namespace bf
