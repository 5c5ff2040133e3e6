#pragma once
// Every component type declares its fields once; templates load and copy
// through this table, so no class has a hand-written loader.
//
//   static const bool kRegistered = ComponentRegistrar<Saw>("Saw")
//       .Field("_force", &Saw::_force)
//       .Field("_rotateSpeed", &Saw::_rotateSpeed)
//       .Register();
//
// A derived type names its base with .Base("GroundCheck") and inherits its fields.
// Fields of a nested settings struct name the struct and the field:
//   .Field("_force", &Fan::settings, &Fan::Settings::_force)
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

namespace bf {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

// A method scene data can call by name (button clicks, tween ends), with no
// argument or one int, float, bool or string argument.
struct MethodInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json& argument)> call;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::string baseName;
  std::vector<FieldInfo> ownFields;
  std::vector<MethodInfo> ownMethods;

  // This type's fields after those of its bases.
  std::vector<const FieldInfo*> AllFields() const;
  // The named method of this type or of a base; none when there is none.
  const MethodInfo* FindMethod(const std::string& methodName) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();
  void Add(ComponentType type);
  const ComponentType* Find(const std::string& name) const;
  const ComponentType* Find(std::type_index type) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<ComponentType>> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

template <class C>
class ComponentRegistrar {
 public:
  explicit ComponentRegistrar(std::string name) {
    type_.name = std::move(name);
    type_.type = typeid(C);
    type_.create = [] { return std::unique_ptr<Component>(Component::Make<C>()); };
  }
  ComponentRegistrar(const ComponentRegistrar&) = delete;
  ComponentRegistrar& operator=(const ComponentRegistrar&) = delete;

  ComponentRegistrar& Base(std::string baseName) {
    type_.baseName = std::move(baseName);
    return *this;
  }

  ComponentRegistrar& Method(std::string name, void (C::*method)()) {
    type_.ownMethods.push_back(
        {std::move(name), [method](Component& c, const nlohmann::json&) { (static_cast<C&>(c).*method)(); }});
    return *this;
  }
  template <class Arg>
  ComponentRegistrar& Method(std::string name, void (C::*method)(Arg)) {
    using Value = std::decay_t<Arg>;
    type_.ownMethods.push_back({std::move(name), [method](Component& c, const nlohmann::json& arg) {
                                  (static_cast<C&>(c).*method)(arg.is_null() ? Value{} : ContentValue<Value>(arg));
                                }});
    return *this;
  }

  bool Register() {
    ComponentRegistry::Instance().Add(std::move(type_));
    return true;
  }

  template <class T, class Owner>
  ComponentRegistrar& Field(std::string name, T Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    FieldInfo info;
    info.name = std::move(name);
    info.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<T>::Read(j, static_cast<C&>(c).*member, ctx);
    };
    info.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
      FieldCodec<T>::Copy(static_cast<const C&>(src).*member, static_cast<C&>(dst).*member, map);
    };
    type_.ownFields.push_back(std::move(info));
    return *this;
  }

  // A field of a nested struct, such as the Settings a component keeps apart
  // from its runtime state: scene data sets it by name beside the others.
  template <class S, class T, class Owner>
  ComponentRegistrar& Field(std::string name, S Owner::*group, T S::*member) {
    static_assert(std::is_base_of_v<Owner, C>);
    FieldInfo info;
    info.name = std::move(name);
    info.read = [group, member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<T>::Read(j, (static_cast<C&>(c).*group).*member, ctx);
    };
    info.copy = [group, member](const Component& src, Component& dst, const CloneMap& map) {
      FieldCodec<T>::Copy((static_cast<const C&>(src).*group).*member, (static_cast<C&>(dst).*group).*member, map);
    };
    type_.ownFields.push_back(std::move(info));
    return *this;
  }

  // A field reached through a setter, for values whose change has effects
  // (a collider's size, a body's mass). The accessors may belong to a base class.
  template <class T, class Owner>
  ComponentRegistrar& Property(std::string name, T (Owner::*getter)() const, void (Owner::*setter)(T)) {
    static_assert(std::is_base_of_v<Owner, C>);
    FieldInfo info;
    info.name = std::move(name);
    info.read = [getter, setter](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      auto& self = static_cast<C&>(c);
      T value = (self.*getter)();
      FieldCodec<T>::Read(j, value, ctx);
      (self.*setter)(value);
    };
    info.copy = [getter, setter](const Component& src, Component& dst, const CloneMap& map) {
      T value{};
      FieldCodec<T>::Copy((static_cast<const C&>(src).*getter)(), value, map);
      (static_cast<C&>(dst).*setter)(value);
    };
    type_.ownFields.push_back(std::move(info));
    return *this;
  }

 private:
  ComponentType type_;
};

}  // namespace bf
