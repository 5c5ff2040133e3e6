/*
 * Moves an object's nodes from where they stand to a named pose. CrossFade resolves the pose's
 * paths into tracks holding start and target values, Update advances the blend clock, and Apply
 * writes the values in between to the nodes. Once a blend is over, Update keeps applying the
 * target each frame.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Animator>("Animator")
                             .Field("states", &Animator::states)
                             .Field("defaultState", &Animator::defaultState)
                             .Field("speed", &Animator::speed)
                             .Method("Play", &Animator::Play)
                             .Register();

// Turns by the shorter way round, so a blend from 170 to -170 degrees moves 20.
float LerpAngle(float from, float to, float t) {
  // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 it is
  // -340, which becomes 20; the turn ends at 370, the same angle as 10.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * t;
}
}  // namespace

const AnimatorState* Animator::FindState(std::string_view stateName) const {
  auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return it == states.end() ? nullptr : &*it;
}

void Animator::Play(const std::string& stateName) {
  const AnimatorState* state = FindState(stateName);
  // An unknown name is passed on with 0, so the warning comes from CrossFade alone.
  CrossFade(stateName, state ? state->blend : 0.0f);
}

void Animator::CrossFade(const std::string& stateName, float seconds) {
  const AnimatorState* state = FindState(stateName);
  if (state == nullptr) {
    log::Warn("Animator on \"{}\": no state \"{}\"", name(), stateName);
    return;
  }
  // Cleared only once the state is known to exist. The new tracks start from the nodes' present
  // values, so a blend cut short goes on from there without a jump; nodes the new pose doesn't
  // list are no longer driven.
  tracks_.clear();
  for (const PoseKey& key : state->pose) {
    Transform* node = key.path.empty() ? &transform() : transform().Find(key.path);
    if (node == nullptr) {
      log::Warn("Animator on \"{}\", state \"{}\": no node \"{}\"", name(), stateName, key.path);
      continue;
    }
    Track track;
    track.node = node;
    track.fromRotation = node->localEulerAngles().z;
    track.toRotation = key.rotation;
    track.hasPosition = key.position.has_value();
    track.fromPosition = node->localPosition();
    track.toPosition = key.position.value_or(track.fromPosition);
    tracks_.push_back(track);
  }
  current_ = stateName;
  blendTime_ = std::max(0.0f, seconds);
  blendElapsed_ = 0.0f;
  Apply(blendTime_ > 0.0f ? 0.0f : 1.0f);
}

void Animator::Start() {
  // A state played before Start is kept; the default does not replace it.
  if (!defaultState.empty() && current_.empty()) CrossFade(defaultState, 0.0f);
}

void Animator::Update() {
  if (tracks_.empty()) return;
  if (isBlending()) blendElapsed_ += Time::deltaTime() * speed;
  // The clamp holds the target when the last step overshoots, and a zero blend time never reaches
  // the division.
  Apply(blendTime_ > 0.0f ? Clamp01(blendElapsed_ / blendTime_) : 1.0f);
}

void Animator::Apply(float t) {
  for (const Track& track : tracks_) {
    Transform* node = track.node.Get();
    if (node == nullptr) continue;
    // Only z turns: the other axes of the node's rotation are kept.
    Vec3 euler = node->localEulerAngles();
    euler.z = LerpAngle(track.fromRotation, track.toRotation, t);
    node->SetLocalEulerAngles(euler);
    if (track.hasPosition) node->SetLocalPosition(glm::mix(track.fromPosition, track.toPosition, t));
  }
}

}  // namespace bf
