/*
 * Reads an animator state from JSON into a local value and moves it out at the end, so a throw on
 * bad content leaves the caller's state as it was.
 */
#include "platform/anim/AnimatorState.h"

namespace bf {

void FieldCodec<AnimatorState>::Read(const nlohmann::json& j, AnimatorState& v, LoadContext& ctx) {
  AnimatorState read;
  ReadContentMember(j, "name", read.name);
  ReadContentMember(j, "blend", read.blend);
  if (auto pose = j.find("pose"); pose != j.end()) {
    if (!pose->is_array()) throw ContentError("pose: wants an array of keys");
    for (const auto& key : *pose) {
      PoseKey k;
      ReadContentMember(key, "path", k.path);
      ReadContentMember(key, "rotation", k.rotation);
      // The optional is filled only when the key is there, which keeps a position of zero distinct
      // from none.
      if (auto position = key.find("position"); position != key.end()) {
        Vec3 p(0.0f);
        FieldCodec<Vec3>::Read(*position, p, ctx);
        k.position = p;
      }
      read.pose.push_back(std::move(k));
    }
  }
  v = std::move(read);
}

}  // namespace bf
