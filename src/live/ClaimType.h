#pragma once
// How a deal of the day is claimed: by watching a rewarded video or for free.
// The deals file gives it by number (0, 2) or by name.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace bf {

enum class ClaimType { WatchADS = 0, Free = 2 };

template <>
struct EnumNames<ClaimType> {
  static constexpr bool kDefined = true;
  static const auto& Names() {
    static constexpr std::array<std::string_view, 2> kNames = {"WatchADS", "Free"};
    return kNames;
  }
  static int Value(std::size_t index) { return index == 0 ? 0 : 2; }
};

}  // namespace bf
