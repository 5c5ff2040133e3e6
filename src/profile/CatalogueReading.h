#pragma once
// Reading the catalogue files: JSON arrays of objects. A missing or
// non-numeric int key reads as 0, a missing text key as "".
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace bf {

// The array in the text resource at `path`; null (with an error line naming
// the file) when the file is missing or is not a JSON array.
nlohmann::json LoadCatalogueArray(std::string_view path);
// The same for text already read; `path` names the file in the error line.
nlohmann::json ParseCatalogueArray(std::string_view text, std::string_view path);

int ReadInt(const nlohmann::json& entry, const char* key);
std::string ReadText(const nlohmann::json& entry, const char* key);

// The first entry of `array` whose "ID" is `id`; none when there is none
// (also when `array` is null).
const nlohmann::json* FindById(const nlohmann::json& array, int id);

// "x:y" -> (x, y, 0), always with a decimal point whatever the device's
// language. A text that is not two numbers gives (0, 0, 0) and a log line.
Vec3 ParseCataloguePosition(std::string_view text);

}  // namespace bf
