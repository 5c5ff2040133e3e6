#pragma once
// One named state of an animator: a pose of some of the object's
// descendants, and how long a change to it blends.
//
//   { "name": "1_Stand", "blend": 0.15,
//     "pose": [ { "path": "spine1/arm_l", "rotation": -35 },
//               { "path": "spine1", "rotation": 5, "position": [0, 0.2] } ] }
//
// "rotation" is the node's local rotation in degrees about z; "position" (a
// local position) is optional and left alone when absent.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace bf {

struct PoseKey {
  std::string path;  // from the animator's object, "" is the object itself
  float rotation = 0.0f;
  std::optional<Vec3> position;
};

struct AnimatorState {
  std::string name;
  float blend = 0.0f;  // seconds to reach the pose; 0 applies it at once
  std::vector<PoseKey> pose;
};

template <>
struct FieldCodec<AnimatorState> : PlainCopy<AnimatorState> {
  static void Read(const nlohmann::json& j, AnimatorState& v, LoadContext& ctx);
};

}  // namespace bf
