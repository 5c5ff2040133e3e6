#include "platform/anim/AnimatorState.h"

namespace bf {

void FieldCodec<AnimatorState>::Read(const nlohmann::json& j, AnimatorState& v, LoadContext& ctx) {
  v = AnimatorState{};
  v.name = j.value("name", std::string());
  v.blend = j.value("blend", 0.0f);
  if (auto pose = j.find("pose"); pose != j.end()) {
    for (const auto& key : *pose) {
      PoseKey k;
      k.path = key.value("path", std::string());
      k.rotation = key.value("rotation", 0.0f);
      if (auto position = key.find("position"); position != key.end()) {
        Vec3 p(0.0f);
        FieldCodec<Vec3>::Read(*position, p, ctx);
        k.position = p;
      }
      v.pose.push_back(std::move(k));
    }
  }
}

}  // namespace bf
