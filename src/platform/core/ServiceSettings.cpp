/*
 * Reads the service settings of a world and hands them out by section. Of loads them on first use
 * and stores them as a service of the world, where later calls find them without reading again.
 * Load passes on a JSON object in every case, an empty one if need be, so Section can look names
 * up in it.
 */
#include "platform/core/ServiceSettings.h"

#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {

namespace {
constexpr const char* kResourcePath = "Settings/services";
}

const ServiceSettings& ServiceSettings::Of(World& world) {
  if (const ServiceSettings* settings = world.GetService<ServiceSettings>()) return *settings;
  return *world.SetService(std::make_unique<ServiceSettings>(Load(world.resources())));
}

ServiceSettings ServiceSettings::Load(const Resources& resources) {
  const auto text = resources.LoadText(kResourcePath);
  if (!text) return ServiceSettings(nlohmann::json::object());
  std::optional<nlohmann::json> parsed = ParseContentJson(*text, kResourcePath);
  // A failed parse becomes a null value, so the test below handles it together with valid JSON of
  // another kind, such as an array.
  nlohmann::json document = parsed ? std::move(*parsed) : nlohmann::json();
  if (!document.is_object()) {
    log::Error("service settings: {} is not a JSON object; every service runs on its defaults", kResourcePath);
    return ServiceSettings(nlohmann::json::object());
  }
  return ServiceSettings(std::move(document));
}

ServiceSettings::ServiceSettings(nlohmann::json document) : document_(std::move(document)) {}

const nlohmann::json& ServiceSettings::Section(const std::string& name) const {
  // Static because callers get a reference, which must outlive this call.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto it = document_.find(name);
  return it != document_.end() && it->is_object() ? *it : kEmpty;
}

double ServiceSettings::PositiveNumber(const nlohmann::json& section, const char* sectionName, const char* key,
                                       double fallback) {
  const auto it = section.find(key);
  if (it == section.end()) return fallback;
  // The type is tested first, since get<double>() throws on a string or an object. 0 and -5 fall
  // back too.
  if (!it->is_number() || it->get<double>() <= 0.0) {
    log::Warn("{} settings: \"{}\" must be a positive number; using {}", sectionName, key, fallback);
    return fallback;
  }
  return it->get<double>();
}

}  // namespace bf
