#pragma once
// What a day of the daily reward pays: coins or a catalogue item of one kind.
// The plan stores the kinds by name, so the names are part of the save format.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "profile/CatalogueKind.h"

namespace bf {

enum class DailyType { Coin = 0, Map = 1, Prop = 2, Vehicle = 3, StickMan = 4 };

inline constexpr std::array<std::string_view, 5> kDailyTypeNames = {"Coin", "Map", "Prop", "Vehicle", "StickMan"};

inline std::string_view DailyTypeName(DailyType type) { return kDailyTypeNames[static_cast<std::size_t>(type)]; }

// The catalogue kind of an item day; none for coins.
inline std::optional<CatalogueKind> ItemKindOf(DailyType type) {
  switch (type) {
    case DailyType::Map:
      return CatalogueKind::Map;
    case DailyType::Prop:
      return CatalogueKind::Prop;
    case DailyType::Vehicle:
      return CatalogueKind::Vehicle;
    case DailyType::StickMan:
      return CatalogueKind::StickMan;
    case DailyType::Coin:
      break;
  }
  return std::nullopt;
}

template <>
struct EnumNames<DailyType> {
  static constexpr bool kDefined = true;
  static const auto& Names() { return kDailyTypeNames; }
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

// None when no name matches exactly.
inline std::optional<DailyType> DailyTypeFromName(std::string_view name) { return EnumFromName<DailyType>(name); }

}  // namespace bf
