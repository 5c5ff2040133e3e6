#include "platform/particles/ParticleSettings.h"

#include "platform/core/Random.h"

namespace bf {

float FloatRange::Draw(RandomGenerator& rng) const { return isConstant() ? min : rng.Range(min, max); }

const std::vector<std::string>& EnumNames<EmitShape>::Names() {
  static const std::vector<std::string> kNames{"Cone", "Circle"};
  return kNames;
}

const std::vector<std::string>& EnumNames<ParticleSprite>::Names() {
  static const std::vector<std::string> kNames{"Circle", "Box"};
  return kNames;
}

const std::vector<std::string>& EnumNames<SimulationSpace>::Names() {
  static const std::vector<std::string> kNames{"World", "Local"};
  return kNames;
}

void FieldCodec<FloatRange>::Read(const nlohmann::json& j, FloatRange& v, LoadContext&) {
  if (j.is_array()) {
    v = FloatRange(j.at(0).get<float>(), j.at(1).get<float>());
  } else {
    v = FloatRange(j.get<float>());
  }
}

void FieldCodec<ColorOverLifetime>::Read(const nlohmann::json& j, ColorOverLifetime& v, LoadContext& ctx) {
  v = ColorOverLifetime{};
  v.enabled = j.value("enabled", true);
  if (auto from = j.find("from"); from != j.end()) FieldCodec<Color>::Read(*from, v.from, ctx);
  if (auto to = j.find("to"); to != j.end()) FieldCodec<Color>::Read(*to, v.to, ctx);
}

void FieldCodec<ParticleShape>::Read(const nlohmann::json& j, ParticleShape& v, LoadContext& ctx) {
  v = ParticleShape{};
  if (auto type = j.find("type"); type != j.end()) FieldCodec<EmitShape>::Read(*type, v.type, ctx);
  v.angle = j.value("angle", v.angle);
  v.radius = j.value("radius", v.radius);
}

}  // namespace bf
