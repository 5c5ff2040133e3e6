#pragma once
// Text resources by resource path ("Data/DealsOfTheDay" is
// assets/Data/DealsOfTheDay.json).
#include <optional>
#include <string>
#include <string_view>

namespace bf {
class Resources;
}

namespace bf::Pravak::Tolvane {

// The text, or none when the resource is missing or is not text (not UTF-8).
std::optional<std::string> GetDataResource(const Resources& resources, std::string_view namePatch);
// The same, except that an empty text also gives none.
std::optional<std::string> LoadString(const Resources& resources, std::string_view path);

}  // namespace bf::Pravak::Tolvane
