/*
 * Turns catalogue ids into templates by reading a name from the profile's entry and loading it
 * under a fixed resource folder. PropIdOf goes the other way by rebuilding those paths and
 * comparing them, so its "Props/" prefix must stay the same as LoadPropTemplate's.
 */
#include "run/RunContent.h"

#include "hazards/Map.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"

namespace bf {

TemplateRef LoadMapTemplate(Func& profile, int id) {
  const nlohmann::json* entry = profile.NodeMap(id);
  if (!entry) {
    log::Error("run: no map with ID {}", id);
    return {};
  }
  const std::string name = ReadText(*entry, "LevelName");
  TemplateRef map(profile.world().resources().LoadTemplate("Level/" + name));
  Map* component = map ? map.Root()->GetComponent<Map>() : nullptr;
  if (!component) {
    log::Error("run: map {} '{}' has no template with a Map under Level/", id, name);
    return {};
  }
  // Set on the template's own Map, so it has to happen before the map is instantiated.
  component->ID = id;
  return map;
}

TemplateRef LoadPropTemplate(Func& profile, int id) {
  const nlohmann::json* entry = profile.NodeProp(id);
  // Prop 0 and an unknown id return quietly; a known prop whose template is missing is logged
  // below.
  if (!entry || id == 0) return {};
  const std::string name = ReadText(*entry, "Name");
  TemplateRef prop(profile.world().resources().LoadTemplate("Props/" + name));
  if (!prop) log::Error("run: prop {} '{}' has no template under Props/", id, name);
  return prop;
}

std::optional<int> PropIdOf(const Func& profile, const TemplateRef& prop) {
  if (!prop.asset() || !profile.PropData.is_array()) return std::nullopt;
  for (const nlohmann::json& entry : profile.PropData) {
    if (!entry.is_object()) continue;
    // The first match wins, so of two entries with the same Name the earlier one's ID is returned.
    if ("Props/" + ReadText(entry, "Name") == prop.asset()->path) return ReadInt(entry, "ID");
  }
  return std::nullopt;
}

std::string VehicleName(Func& profile, int id) {
  const nlohmann::json* entry = profile.NodeVehicleShop(id);
  return entry ? ReadText(*entry, "NameVehicle") : std::string();
}

}  // namespace bf
