#pragma once
// The goal kinds of a mission. Missions are stored by goal name ("Score",
// "Bones", ...), so the names are part of the save format.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldCodec.h"

namespace bf {

enum class GoalType { Score = 0, Bones = 1, Flips = 2, Air = 3, VehicleParts = 4, ScoreWithoutVehicle = 5, Velocity = 6 };

inline constexpr std::array<std::string_view, 7> kGoalTypeNames = {
    "Score", "Bones", "Flips", "Air", "VehicleParts", "ScoreWithoutVehicle", "Velocity"};

inline std::string_view GoalTypeName(GoalType goal) {
  auto index = static_cast<std::size_t>(goal);
  return index < kGoalTypeNames.size() ? kGoalTypeNames[index] : std::string_view();
}

// Lets scene data name a goal ("Flips") as well as give its value.
template <>
struct EnumNames<GoalType> {
  static constexpr bool kDefined = true;
  static const auto& Names() { return kGoalTypeNames; }
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

// Goals are tried in value order; none when no name matches exactly.
inline std::optional<GoalType> GoalTypeFromName(std::string_view name) { return EnumFromName<GoalType>(name); }

}  // namespace bf
