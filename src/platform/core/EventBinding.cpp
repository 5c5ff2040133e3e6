/*
 * Reads, copies and runs calls bound in scene data. Reading resolves the target path to an object
 * and picks the component of the named type on it; the method stays a name and is looked up again
 * at each call. A binding whose target was not found stays empty, and invoking it does nothing.
 */
#include "platform/core/EventBinding.h"

#include <exception>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace bf {

void EventBinding::Invoke() const {
  Component* c = target.Get();
  if (c == nullptr) return;
  const ComponentType* type = c->Type();
  const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
  if (m == nullptr) {
    log::Error("event: '{}' has no method {}", c->name(), method);
    return;
  }
  try {
    // An exception, such as ContentError for an argument of the wrong type, is logged below so
    // that the remaining bindings in InvokeAll still run.
    m->call(*c, argument);
  } catch (const std::exception& e) {
    log::Error("event: {} on '{}' failed: {}", method, c->name(), e.what());
  }
}

void InvokeAll(const std::vector<EventBinding>& bindings) {
  // A call may change the list (a panel closing itself); walk a copy.
  const std::vector<EventBinding> copy = bindings;
  for (const auto& b : copy) b.Invoke();
}

void FieldCodec<EventBinding>::Read(const nlohmann::json& j, EventBinding& v, LoadContext& ctx) {
  v = EventBinding();
  std::string targetPath;
  std::string typeName;
  ReadContentMember(j, "target", targetPath);
  ReadContentMember(j, "type", typeName);
  ReadContentMember(j, "method", v.method);
  if (j.contains("arg")) v.argument = j["arg"];
  GameObject* object = ctx.Resolve(targetPath);
  // Resolve has already logged the missing path.
  if (object == nullptr) return;
  const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
  if (type != nullptr && type->FindMethod(v.method) == nullptr) {
    log::Error("template {}: {} has no method '{}' to bind", ctx.source(), typeName, v.method);
  }
  for (const auto& c : object->components()) {
    // The type must match exactly: a component of a derived type is not found by its base's name.
    // The first match wins, and an unknown type name matches nothing and reaches the error below.
    if (type != nullptr && c->Type() == type) {
      v.target = Ref<Component>(c.get());
      return;
    }
  }
  log::Error("template {}: '{}' has no component {} for event {}", ctx.source(), object->name(), typeName, v.method);
}

void FieldCodec<EventBinding>::Copy(const EventBinding& src, EventBinding& dst, const CloneMap& map) {
  dst.target = map.Remap(src.target);
  dst.method = src.method;
  dst.argument = src.argument;
}

}  // namespace bf
