/*
 * Reads vectors, colours and template references from JSON and resolves the object paths they and
 * other references use. Paths are looked up from the root of the template being read; a missing
 * one is logged and gives null, while a malformed value throws ContentError. Vectors and colours
 * are assigned only once all their items have been read, so a throw leaves the field unchanged.
 */
#include "platform/core/FieldCodec.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

GameObject* LoadContext::Resolve(std::string_view path) {
  Transform* found = root_.transform().Find(path);
  if (found == nullptr) {
    log::Error("template {}: no object at path '{}'", source_, path);
    return nullptr;
  }
  return &found->gameObject();
}

namespace {
// Item i of a vector's array, or `fallback` past its end.
float Element(const nlohmann::json& j, std::size_t i, float fallback) {
  if (!j.is_array()) throw ContentError(std::string("wants an array of numbers, got ") + j.type_name());
  // A short array is allowed: [3] read as a Vec3 gives (3, 0, 0). Items past those asked for are
  // ignored.
  if (i >= j.size()) return fallback;
  try {
    return ContentValue<float>(j[i]);
  } catch (const ContentError& e) {
    throw ContentError("item " + std::to_string(i) + ": " + e.what());
  }
}

bool IsHexColour(const std::string& hex) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  return hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}
}  // namespace

void FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& v, LoadContext&) {
  v = Vec2(Element(j, 0, 0), Element(j, 1, 0));
}

void FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& v, LoadContext&) {
  v = Vec3(Element(j, 0, 0), Element(j, 1, 0), Element(j, 2, 0));
}

void FieldCodec<Vec4>::Read(const nlohmann::json& j, Vec4& v, LoadContext&) {
  v = Vec4(Element(j, 0, 0), Element(j, 1, 0), Element(j, 2, 0), Element(j, 3, 0));
}

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& v, LoadContext&) {
  if (j.is_string()) {
    std::string hex = j.get<std::string>();
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (!IsHexColour(hex)) throw ContentError("bad colour " + j.get<std::string>());
    // strtol would quietly give 0 for bad digits, hence the check above. "#ff8000" gives 255, 128,
    // 0, and alpha 255 as it has no fourth pair.
    auto byte = [&](std::size_t at) { return static_cast<int>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)); };
    v = Color::FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
    return;
  }
  // Alpha falls back to -1 to mark it as absent, because its default depends on the scale found
  // below. [255, 128, 0] is taken as bytes, gets alpha 255 and becomes about (1, 0.5, 0, 1); [1,
  // 0, 0] stays as it is with alpha 1.
  Color c(Element(j, 0, 1), Element(j, 1, 1), Element(j, 2, 1), Element(j, 3, -1));
  bool bytes = c.r > 1 || c.g > 1 || c.b > 1 || c.a > 1;
  if (c.a < 0) c.a = bytes ? 255.0f : 1.0f;
  v = bytes ? c * (1.0f / 255.0f) : c;
}

GameObject* detail::ResolveRefPath(const nlohmann::json& j, LoadContext& ctx) {
  // Null means no reference and logs nothing, unlike an empty string, which is a path.
  if (j.is_null()) return nullptr;
  return ctx.Resolve(ContentValue<std::string>(j));
}

void FieldCodec<TemplateRef>::Read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx) {
  if (j.is_null()) {
    v = TemplateRef();
  } else if (j.is_object()) {
    auto node = j.find("node");
    if (node == j.end()) throw ContentError("wants {\"node\": path} or a template path");
    v = TemplateRef(ctx.Resolve(ContentValue<std::string>(*node)));
  } else {
    v = TemplateRef(ctx.resources().LoadTemplate(ContentValue<std::string>(j)));
  }
}

void FieldCodec<TemplateRef>::Copy(const TemplateRef& src, TemplateRef& dst, const CloneMap& map) {
  // An asset reference is kept as it is. Otherwise the object is remapped: one inside the copied
  // tree becomes its copy, one outside it stays the same.
  if (src.asset() || !src.object()) {
    dst = src;
  } else {
    dst = TemplateRef(map.Remap(src.object()).Get());
  }
}

}  // namespace bf
