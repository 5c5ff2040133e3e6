#pragma once
// Catalogue ids to the templates a run is made of.
#include <optional>
#include <string>

#include "platform/core/Template.h"

namespace bf {

class Func;

// The map template "Level/<LevelName>" with its Map's ID set; none (logged) when
// the id or the template is missing.
TemplateRef LoadMapTemplate(Func& profile, int id);
// "Props/<Name>"; none for prop 0 and for a missing template.
TemplateRef LoadPropTemplate(Func& profile, int id);
// The catalogue id of a prop template loaded by LoadPropTemplate; none for any other.
std::optional<int> PropIdOf(const Func& profile, const TemplateRef& prop);
// The vehicle's name, also the key of its pose list; empty for an unknown id.
std::string VehicleName(Func& profile, int id);

}  // namespace bf
