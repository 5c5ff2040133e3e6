#include "platform/core/TemplateReader.h"

#include <exception>
#include <vector>

#include "platform/core/Cloner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {

using nlohmann::json;

struct FieldAssignment {
  Component* component;
  const ComponentType* type;
  const json* values;
};

class Reader {
 public:
  Reader(Resources& resources, std::string source) : resources_(resources), source_(std::move(source)) {}

  std::unique_ptr<GameObject> Build(const json& node) {
    std::unique_ptr<GameObject> object;
    if (node.contains("template")) {
      object = CopyNested(node);
    } else {
      object = std::make_unique<GameObject>(node.value("name", std::string("GameObject")));
      AddComponents(*object, node);
    }
    ApplyPose(*object, node);
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
      for (const auto& child : *it) {
        if (!child.is_object()) {
          log::Error("template {}: a child of '{}' is not an object", source_, object->name());
          continue;
        }
        object->transform().AddChild(Build(child));
      }
    }
    return object;
  }

  void ApplyFields(GameObject& root) {
    LoadContext ctx(root, resources_, source_);
    for (const FieldAssignment& a : assignments_) {
      auto fields = a.type->AllFields();
      for (auto it = a.values->begin(); it != a.values->end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        const FieldInfo* field = nullptr;
        for (const FieldInfo* f : fields) {
          if (f->name == it.key()) field = f;
        }
        if (field == nullptr) {
          log::Warn("template {}: {} on '{}' has no field {}", source_, a.type->name, a.component->name(), it.key());
          continue;
        }
        try {
          field->read(*a.component, it.value(), ctx);
        } catch (const std::exception& e) {
          log::Error("template {}: field {} of {} on '{}': {}", source_, it.key(), a.type->name,
                     a.component->name(), e.what());
        }
      }
    }
  }

 private:
  void AddComponents(GameObject& object, const json& node) {
    auto it = node.find("components");
    if (it == node.end()) return;
    for (const auto& c : *it) {
      std::string typeName = c.is_object() ? c.value("type", std::string()) : std::string();
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (type == nullptr) {
        log::Error("template {}: unknown component type '{}' on '{}'", source_, typeName, object.name());
        continue;
      }
      std::unique_ptr<Component> made = type->create();
      if (c.contains("enabled") && c["enabled"].is_boolean()) made->SetEnabled(c["enabled"].get<bool>());
      Component* raw = object.AddComponent(std::move(made));
      assignments_.push_back({raw, type, &c});
    }
  }

  std::unique_ptr<GameObject> CopyNested(const json& node) {
    std::string path = node["template"].is_string() ? node["template"].get<std::string>() : std::string();
    std::shared_ptr<Template> nested = resources_.LoadTemplate(path);
    std::unique_ptr<GameObject> object =
        nested && nested->root ? CloneTree(*nested->root) : std::make_unique<GameObject>(path);
    if (node.contains("name")) object->SetName(node["name"].get<std::string>());
    AddComponents(*object, node);
    if (auto it = node.find("set"); it != node.end() && it->is_object()) {
      for (auto s = it->begin(); s != it->end(); ++s) Override(*object, s.key(), s.value());
    }
    return object;
  }

  // "Type" or "child/path:Type" -> field values for the first such component there.
  void Override(GameObject& object, const std::string& key, const json& values) {
    auto colon = key.rfind(':');
    std::string path = colon == std::string::npos ? std::string() : key.substr(0, colon);
    std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
    Transform* target = object.transform().Find(path);
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (target == nullptr || type == nullptr || !values.is_object()) {
      log::Error("template {}: cannot set '{}' on '{}'", source_, key, object.name());
      return;
    }
    for (const auto& c : target->gameObject().components()) {
      if (c->Type() == type) {
        assignments_.push_back({c.get(), type, &values});
        return;
      }
    }
    log::Error("template {}: '{}' has no {} to set", source_, object.name(), typeName);
  }

  void ApplyPose(GameObject& object, const json& node) {
    try {
      if (node.contains("active")) object.SetActive(node["active"].get<bool>());
      if (node.contains("layer")) object.SetLayer(node["layer"].get<int>());
      Transform& t = object.transform();
      LoadContext ctx(object, resources_, source_);
      if (node.contains("position")) {
        Vec3 p(0.0f);
        FieldCodec<Vec3>::Read(node["position"], p, ctx);
        t.SetLocalPosition(p);
      }
      if (node.contains("rotation")) {
        const json& r = node["rotation"];
        Vec3 e(0.0f);
        if (r.is_number()) {
          e.z = r.get<float>();
        } else {
          FieldCodec<Vec3>::Read(r, e, ctx);
        }
        t.SetLocalEulerAngles(e);
      }
      if (node.contains("scale")) {
        const json& s = node["scale"];
        Vec3 v(1.0f);
        if (s.is_number()) {
          v = Vec3(s.get<float>());
        } else {
          v = Vec3(s.size() > 0 ? s[0].get<float>() : 1.0f, s.size() > 1 ? s[1].get<float>() : 1.0f,
                   s.size() > 2 ? s[2].get<float>() : 1.0f);
        }
        t.SetLocalScale(v);
      }
    } catch (const std::exception& e) {
      log::Error("template {}: bad pose on '{}': {}", source_, object.name(), e.what());
    }
  }

  Resources& resources_;
  std::string source_;
  std::vector<FieldAssignment> assignments_;
};

}  // namespace

std::unique_ptr<GameObject> ReadTemplateTree(const nlohmann::json& json, Resources& resources,
                                             const std::string& source) {
  Reader reader(resources, source);
  if (!json.is_object()) {
    log::Error("template {}: not a JSON object", source);
    return std::make_unique<GameObject>(source);
  }
  auto root = reader.Build(json);
  reader.ApplyFields(*root);
  return root;
}

}  // namespace bf
