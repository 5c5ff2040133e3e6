#pragma once
// Optional names of an enumeration's values, for scene data ("Fly" as well
// as 0) and for code that turns names into values and back. A
// specialisation sets kDefined, Names() (a list of names) and Value(i), the
// value the i-th name stands for.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace bf {

template <class E>
struct EnumNames {
  static constexpr bool kDefined = false;
};

// The value whose name is exactly `name`, names tried in order; none when no name matches.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::Names();
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (std::string_view(names[i]) == name) return static_cast<E>(EnumNames<E>::Value(i));
  }
  return std::nullopt;
}

}  // namespace bf
