/*
 * Turns the JSON of a template into a tree of objects in two passes. Build walks the nodes, makes
 * or copies the objects, adds their components and sets their poses, but only queues the field
 * values in assignments_. ApplyFields then writes the queued values with a LoadContext made over
 * the finished root. Content errors are logged with the source name and the value at fault is left
 * out, so the rest of the tree still loads.
 */
#include "platform/core/TemplateReader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "platform/core/Cloner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {

using nlohmann::json;

// Values waiting to be written into one component. Nothing is owned: the component belongs to the
// tree and values points into the JSON, so both must stay in place until ApplyFields has run.
struct FieldAssignment {
  Component* component;
  const ComponentType* type;
  const json* values;
};

// The keys a node may have; any other is a typo or a leftover, and is reported.
constexpr std::array<std::string_view, 10> kNodeKeys{"name",     "active",     "layer", "position", "rotation",
                                                     "scale",    "components", "children", "template", "set"};

class Reader {
 public:
  Reader(Resources& resources, std::string source) : resources_(resources), source_(std::move(source)) {}

  // Makes the object of one node and calls itself for the children. A node with "template" starts
  // from a copy and can still add components, a pose and children of its own; CopyNested reads its
  // name and components, so only the other branch does that here.
  std::unique_ptr<GameObject> Build(const json& node) {
    std::unique_ptr<GameObject> object;
    if (node.contains("template")) {
      object = CopyNested(node);
    } else {
      std::string name = "GameObject";
      ReadKey(node, "name", name, "a node");
      object = std::make_unique<GameObject>(name);
      AddComponents(*object, node);
    }
    WarnUnknownKeys(*object, node);
    ApplyPose(*object, node);
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) {
        log::Error("template {}: children of '{}' are not an array; left out", source_, object->name());
        return object;
      }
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
    // The order of the queue decides when a field is given twice: if a node adds a component with
    // speed 2 and its "set" gives that component speed 5, it ends with 5.
    for (const FieldAssignment& a : assignments_) {
      auto fields = a.type->AllFields();
      for (auto it = a.values->begin(); it != a.values->end(); ++it) {
        // AddComponents reads these two keys itself; they are not looked up as fields.
        if (it.key() == "type" || it.key() == "enabled") continue;
        const FieldInfo* field = nullptr;
        for (const FieldInfo* f : fields) {
          // The loop runs to the end, so if two fields share a name, the later one in the list is
          // used.
          if (f->name == it.key()) field = f;
        }
        if (field == nullptr) {
          log::Warn("template {}: {} on '{}' has no field {}", source_, a.type->name, a.component->name(), it.key());
          continue;
        }
        // Caught for each field, so one bad value does not stop the fields after it.
        try {
          field->read(*a.component, it.value(), ctx);
        } catch (const std::exception& e) {
          log::Error("template {}: field {} of {} on '{}': {}; it keeps its default", source_, it.key(), a.type->name,
                     a.component->name(), e.what());
        }
      }
    }
  }

 private:
  // Reads node[key] into `v` when present; a bad value is logged (`what`
  // names the node) and leaves `v` as it was. True when `v` was set.
  template <class T>
  bool ReadKey(const json& node, const char* key, T& v, const std::string& what) {
    try {
      auto it = node.find(key);
      if (it == node.end()) return false;
      v = ContentValue<T>(*it);
      return true;
    } catch (const ContentError& e) {
      log::Error("template {}: {} of {}: {}; it keeps its default", source_, key, what, e.what());
      return false;
    }
  }

  static std::string Named(const GameObject& object) { return "'" + object.name() + "'"; }

  void WarnUnknownKeys(const GameObject& object, const json& node) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (std::find(kNodeKeys.begin(), kNodeKeys.end(), it.key()) == kNodeKeys.end()) {
        log::Warn("template {}: '{}' has an unknown key '{}'", source_, object.name(), it.key());
      }
    }
  }

  void AddComponents(GameObject& object, const json& node) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
      log::Error("template {}: components of '{}' are not an array; left out", source_, object.name());
      return;
    }
    for (const auto& c : *it) {
      std::string typeName;
      if (c.is_object()) ReadKey(c, "type", typeName, "a component of " + Named(object));
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (type == nullptr) {
        log::Error("template {}: unknown component type '{}' on '{}'", source_, typeName, object.name());
        continue;
      }
      std::unique_ptr<Component> made = type->create();
      if (bool enabled = true; ReadKey(c, "enabled", enabled, type->name + " on " + Named(object))) {
        made->SetEnabled(enabled);
      }
      // Ownership moves to the object here; the raw pointer is kept so that ApplyFields can reach
      // the component later.
      Component* raw = object.AddComponent(std::move(made));
      assignments_.push_back({raw, type, &c});
    }
  }

  std::unique_ptr<GameObject> CopyNested(const json& node) {
    std::string path;
    ReadKey(node, "template", path, "a nested copy");
    std::shared_ptr<Template> nested = resources_.LoadTemplate(path);
    // A template that cannot be loaded still gives an object, named after its path, so the
    // components, pose and children of the node have somewhere to go.
    std::unique_ptr<GameObject> object =
        nested && nested->root ? CloneTree(*nested->root) : std::make_unique<GameObject>(path);
    if (std::string name; ReadKey(node, "name", name, "a copy of " + Named(*object))) object->SetName(name);
    // Comes before "set" is read, so an override can also reach a component this node adds.
    AddComponents(*object, node);
    if (auto it = node.find("set"); it != node.end()) {
      if (!it->is_object()) {
        log::Error("template {}: set of '{}' is not an object; nothing set", source_, object->name());
        return object;
      }
      for (auto s = it->begin(); s != it->end(); ++s) Override(*object, s.key(), s.value());
    }
    return object;
  }

  // "Type" or "child/path:Type" -> field values for the first such component there.
  void Override(GameObject& object, const std::string& key, const json& values) {
    // The last colon splits the key, so the path may hold colons itself: "a:b/c:Saw" gives the
    // path "a:b/c" and the type "Saw".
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
      // Type pointers are compared, so only a component whose own Type() is this one matches. If
      // the object has two of them, the second cannot be reached.
      if (c->Type() == type) {
        assignments_.push_back({c.get(), type, &values});
        return;
      }
    }
    log::Error("template {}: '{}' has no {} to set", source_, object.name(), typeName);
  }

  // What a lone number means for a vector key.
  enum class Number { kNotAllowed, kEveryAxis, kZ };

  // Reads a vector key: an array gives the axes in order (missing ones keep
  // `v`'s), a lone number as `number` says.
  bool ReadVector(const json& node, const char* key, Number number, Vec3& v, const GameObject& object) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    try {
      // The axes go into a copy first, so an error at the third item leaves v whole and not half
      // changed.
      Vec3 read = v;
      // A lone 2 for scale gives (2, 2, 2) and a lone 90 for rotation gives (0, 0, 90). A lone
      // number for position matches neither case and is refused by the array test below.
      if (it->is_number() && number == Number::kEveryAxis) {
        read = Vec3(ContentValue<float>(*it));
      } else if (it->is_number() && number == Number::kZ) {
        read.z = ContentValue<float>(*it);
      } else {
        if (!it->is_array()) throw ContentError(std::string("wants an array of numbers, got ") + it->type_name());
        // For a scale, [4, 2] gives (4, 2, 1), as the third axis keeps its starting 1. Items after
        // the third are ignored.
        for (std::size_t i = 0; i < it->size() && i < 3; ++i) {
          try {
            read[static_cast<int>(i)] = ContentValue<float>((*it)[i]);
          } catch (const ContentError& e) {
            // Adds the item number to the message; the outer handler then logs it and returns
            // false.
            throw ContentError("item " + std::to_string(i) + ": " + e.what());
          }
        }
      }
      v = read;
      return true;
    } catch (const ContentError& e) {
      log::Error("template {}: {} of '{}': {}; it keeps its default", source_, key, object.name(), e.what());
      return false;
    }
  }

  // Setters are called only for keys that could be read, so a nested copy is left as it is where
  // the node is silent. A short array is different, as its missing axes come from the starting
  // values here: position [3] on a copy gives (3, 0, 0), whatever the copy had.
  void ApplyPose(GameObject& object, const json& node) {
    if (bool active = true; ReadKey(node, "active", active, Named(object))) object.SetActive(active);
    if (int layer = 0; ReadKey(node, "layer", layer, Named(object))) {
      if (layer < 0 || layer > 31) {
        log::Error("template {}: layer of '{}': {} is outside 0..31; it keeps its default", source_, object.name(),
                   layer);
      } else {
        object.SetLayer(layer);
      }
    }
    Transform& t = object.transform();
    if (Vec3 p(0.0f); ReadVector(node, "position", Number::kNotAllowed, p, object)) t.SetLocalPosition(p);
    if (Vec3 e(0.0f); ReadVector(node, "rotation", Number::kZ, e, object)) t.SetLocalEulerAngles(e);
    if (Vec3 s(1.0f); ReadVector(node, "scale", Number::kEveryAxis, s, object)) t.SetLocalScale(s);
  }

  Resources& resources_;
  std::string source_;
  std::vector<FieldAssignment> assignments_;
};

}  // namespace

// Gives a tree even for bad input: JSON that is not an object yields a bare object named after the
// source. One Reader serves both passes, because its queue carries the values from Build to
// ApplyFields.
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
