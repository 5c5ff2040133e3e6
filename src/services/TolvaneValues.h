#pragma once
// Enumeration names and key-value pairs. The enumerations are those with
// EnumNames (platform/core/EnumNames.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace bf::Pravak::Tolvane {

// ASCII letters compare without regard to case (names are identifiers).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The name of t; its number when no name stands for it.
template <class E>
std::string GetEnumName(E t) {
  static_assert(EnumNames<E>::kDefined, "GetEnumName needs the EnumNames of the enumeration");
  const auto& names = EnumNames<E>::Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (EnumNames<E>::Value(i) == static_cast<int>(t)) return std::string(names[i]);
  }
  return std::to_string(static_cast<int>(t));
}

// The value named by the text, whatever its letter case; none for an unknown name.
template <class E>
std::optional<E> ToEnum(std::string_view value) {
  static_assert(EnumNames<E>::kDefined, "ToEnum needs the EnumNames of the enumeration");
  const auto& names = EnumNames<E>::Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameNameIgnoringCase(names[i], value)) return static_cast<E>(EnumNames<E>::Value(i));
  }
  return std::nullopt;
}

template <class K, class V>
std::pair<K, V> CreateKeyValuePair(K key, V value) {
  return {std::move(key), std::move(value)};
}

}  // namespace bf::Pravak::Tolvane
