#pragma once
// How a field value is read from template JSON and copied when an object is
// copied. References to objects inside the copied tree are remapped to the
// copy; references outside it are kept.
//
// JSON forms: numbers, booleans and strings as such; vectors as [x, y] or
// [x, y, z]; colours as [r, g, b, a] in 0..1, [r, g, b, a] in 0..255 (any value
// above 1), or "#rrggbb" / "#rrggbbaa"; object references as a path from the
// template's root ("" is the root, "spine1/head" a descendant); a component
// reference names the object that carries it; templates as a resource path
// ("Props/Saw") or {"node": "<path>"} for an object of the same template.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace bf {

class GameObject;
class Component;
class Resources;

// Resolves paths while a template is read.
class LoadContext {
 public:
  LoadContext(GameObject& root, Resources& resources, std::string source)
      : root_(root), resources_(resources), source_(std::move(source)) {}
  // The object at `path` below the root; logs and returns none when absent.
  GameObject* Resolve(std::string_view path);
  Resources& resources() { return resources_; }
  const std::string& source() const { return source_; }

 private:
  GameObject& root_;
  Resources& resources_;
  std::string source_;
};

// Original -> copy, for every object and component of a copied tree.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* original = ref.Get();
    if (original == nullptr) return {};
    if (Object* copy = Find(original)) return Ref<T>(dynamic_cast<T*>(copy));
    return ref;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

template <class T, class Enable = void>
struct FieldCodec;

// Plain values copy as they are.
template <class T>
struct PlainCopy {
  static void Copy(const T& src, T& dst, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void Read(const nlohmann::json& j, bool& v, LoadContext&) {
    v = j.is_number() ? j.get<double>() != 0.0 : j.get<bool>();
  }
};
template <>
struct FieldCodec<int> : PlainCopy<int> {
  static void Read(const nlohmann::json& j, int& v, LoadContext&) { v = static_cast<int>(j.get<double>()); }
};
template <>
struct FieldCodec<float> : PlainCopy<float> {
  static void Read(const nlohmann::json& j, float& v, LoadContext&) { v = j.get<float>(); }
};
template <>
struct FieldCodec<double> : PlainCopy<double> {
  static void Read(const nlohmann::json& j, double& v, LoadContext&) { v = j.get<double>(); }
};
template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void Read(const nlohmann::json& j, std::string& v, LoadContext&) { v = j.get<std::string>(); }
};
template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
  static void Read(const nlohmann::json& j, Vec2& v, LoadContext&);
};
template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
  static void Read(const nlohmann::json& j, Vec3& v, LoadContext&);
};
template <>
struct FieldCodec<Vec4> : PlainCopy<Vec4> {
  static void Read(const nlohmann::json& j, Vec4& v, LoadContext&);
};
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static void Read(const nlohmann::json& j, Color& v, LoadContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
  static void Read(const nlohmann::json& j, E& v, LoadContext&) {
    if constexpr (EnumNames<E>::kDefined) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::Names();
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (j.get<std::string>() == names[i]) {
            v = static_cast<E>(EnumNames<E>::Value(i));
            return;
          }
        }
        throw nlohmann::json::other_error::create(501, "unknown name " + j.get<std::string>(), &j);
      }
    }
    v = static_cast<E>(j.get<int>());
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
    v.clear();
    for (const auto& item : j) {
      T value{};
      FieldCodec<T>::Read(item, value, ctx);
      v.push_back(std::move(value));
    }
  }
  static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CloneMap& map) {
    dst.clear();
    dst.reserve(src.size());
    for (const auto& item : src) {
      T value{};
      FieldCodec<T>::Copy(item, value, map);
      dst.push_back(std::move(value));
    }
  }
};

namespace detail {
GameObject* ResolveRefPath(const nlohmann::json& j, LoadContext& ctx);
template <class T>
T* ComponentOn(GameObject* object);
}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
    GameObject* object = detail::ResolveRefPath(j, ctx);
    v = object ? Ref<T>(detail::ComponentOn<T>(object)) : Ref<T>();
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) { dst = map.Remap(src); }
};

template <>
struct FieldCodec<TemplateRef> {
  static void Read(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx);
  static void Copy(const TemplateRef& src, TemplateRef& dst, const CloneMap& map);
};

}  // namespace bf

#include "platform/core/GameObject.h"

namespace bf::detail {
template <class T>
T* ComponentOn(GameObject* object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object->GetComponent<T>();
  }
}
}  // namespace bf::detail
