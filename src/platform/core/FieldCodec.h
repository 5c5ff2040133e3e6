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
// Every read checks its value (ContentJson.h) and throws ContentError on a
// bad one, leaving the field as it was.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/ContentJson.h"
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

// bool, int, std::uint32_t (masks), float, double and std::string.
template <class T>
struct ScalarCodec : PlainCopy<T> {
  static void Read(const nlohmann::json& j, T& v, LoadContext&) { v = ContentValue<T>(j); }
};
template <>
struct FieldCodec<bool> : ScalarCodec<bool> {};
template <>
struct FieldCodec<int> : ScalarCodec<int> {};
template <>
struct FieldCodec<std::uint32_t> : ScalarCodec<std::uint32_t> {};
template <>
struct FieldCodec<float> : ScalarCodec<float> {};
template <>
struct FieldCodec<double> : ScalarCodec<double> {};
template <>
struct FieldCodec<std::string> : ScalarCodec<std::string> {};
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
      const auto& names = EnumNames<E>::Names();
      if (j.is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (j.get_ref<const std::string&>() == names[i]) {
            v = static_cast<E>(EnumNames<E>::Value(i));
            return;
          }
        }
        throw ContentError("unknown name " + j.get<std::string>());
      }
      const int value = ContentValue<int>(j);
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (EnumNames<E>::Value(i) == value) {
          v = static_cast<E>(value);
          return;
        }
      }
      throw ContentError(std::to_string(value) + " is not one of the values this field takes");
    } else {
      v = static_cast<E>(ContentValue<int>(j));
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) throw ContentError(std::string("wants an array, got ") + j.type_name());
    std::vector<T> read;
    read.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      T value{};
      try {
        FieldCodec<T>::Read(j[i], value, ctx);
      } catch (const ContentError& e) {
        throw ContentError("item " + std::to_string(i) + ": " + e.what());
      }
      read.push_back(std::move(value));
    }
    v = std::move(read);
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
