#pragma once
// The four kinds of catalogue item a player unlocks, and what the profile and
// the catalogue hold for each: the unlock list, the number of entries, the
// id range and the entry's name.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bf {

class Func;

enum class CatalogueKind { Map, Prop, Vehicle, StickMan };

std::vector<int> UnlockedIds(const Func& profile, CatalogueKind kind);
void StoreUnlockedIds(Func& profile, CatalogueKind kind, const std::vector<int>& ids);
// Entries of the catalogue file of that kind.
int CatalogueCount(const Func& profile, CatalogueKind kind);
// Maps and stick men are numbered from 1, props and vehicles from 0.
int FirstCatalogueId(CatalogueKind kind);
const nlohmann::json* CatalogueEntry(const Func& profile, CatalogueKind kind, int id);
// "LevelName", "Name", "NameVehicle" or "NameDoll" of the entry; "" without one.
std::string CatalogueName(const Func& profile, CatalogueKind kind, int id);

}  // namespace bf
