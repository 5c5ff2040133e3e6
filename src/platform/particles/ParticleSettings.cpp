/*
 * Reads the compound particle settings from JSON and supplies the name lists for their enums. The
 * struct readers fill a default object and assign it last, so an exception leaves the target as it
 * was.
 */
#include "platform/particles/ParticleSettings.h"

#include "platform/core/Random.h"

namespace bf {

// A constant takes nothing from `rng`, so turning a constant into a range shifts the numbers that
// later draws receive.
float FloatRange::Draw(RandomGenerator& rng) const { return isConstant() ? min : rng.Range(min, max); }

const std::vector<std::string>& EnumNames<EmitShape>::Names() {
  // The order must follow the enumerators, since Value() casts an index in this list straight to
  // the enum.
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
    if (j.size() != 2) throw ContentError("wants a number or [min, max]");
    v = FloatRange(ContentValue<float>(j[0]), ContentValue<float>(j[1]));
  } else {
    v = FloatRange(ContentValue<float>(j));
  }
}

void FieldCodec<ColorOverLifetime>::Read(const nlohmann::json& j, ColorOverLifetime& v, LoadContext& ctx) {
  // Starts from defaults, so a missing `from` or `to` becomes white and does not keep the colour
  // `v` had.
  ColorOverLifetime read;
  read.enabled = true;  // given in data, it is on unless it says otherwise
  ReadContentMember(j, "enabled", read.enabled);
  if (auto from = j.find("from"); from != j.end()) FieldCodec<Color>::Read(*from, read.from, ctx);
  if (auto to = j.find("to"); to != j.end()) FieldCodec<Color>::Read(*to, read.to, ctx);
  v = read;
}

void FieldCodec<ParticleShape>::Read(const nlohmann::json& j, ParticleShape& v, LoadContext& ctx) {
  ParticleShape read;
  ReadContentMember(j, "angle", read.angle);
  ReadContentMember(j, "radius", read.radius);
  if (auto type = j.find("type"); type != j.end()) FieldCodec<EmitShape>::Read(*type, read.type, ctx);
  v = read;
}

}  // namespace bf
