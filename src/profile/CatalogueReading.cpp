/*
 * Loads catalogue text into JSON and reads single values out of entries, falling back to a neutral
 * value instead of throwing on a wrong type. Loading goes through ParseCatalogueArray, which
 * returns an array or null, and FindById accepts either. The float parser serves positions only,
 * while ReadInt uses the stricter integer one.
 */
#include "profile/CatalogueReading.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {
namespace {

bool ParseWholeInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12a" parses as 12 but stops before the end, so it is
  // rejected.
  return !text.empty() && error == std::errc() && at == end;
}

// A decimal number with a point, whatever the device's language; spaces
// around it and a leading "+" are allowed.
bool ParseWholeFloat(std::string_view text, float& value) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would pass as -5, since the plus is already gone.
    if (!text.empty() && text.front() == '-') return false;
  }
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // The finite check is needed because from_chars also accepts "inf" and "nan".
  return !text.empty() && error == std::errc() && at == end && std::isfinite(value);
}

}  // namespace

nlohmann::json LoadCatalogueArray(std::string_view path) {
  auto text = LoadTextResource(path);
  if (!text) {
    log::Error("catalogue: '{}' is missing", path);
    return nullptr;
  }
  return ParseCatalogueArray(*text, path);
}

nlohmann::json ParseCatalogueArray(std::string_view text, std::string_view path) {
  std::optional<nlohmann::json> doc = ParseContentJson(text, path);
  if (!doc) return nullptr;
  if (!doc->is_array()) {
    log::Error("catalogue: '{}' is not a JSON array", path);
    return nullptr;
  }
  // The explicit move avoids copying the whole array, as *doc is not a local variable the return
  // could move by itself.
  return std::move(*doc);
}

int ReadInt(const nlohmann::json& entry, const char* key) {
  if (!entry.is_object()) return 0;
  auto it = entry.find(key);
  if (it == entry.end()) return 0;
  if (it->is_number_integer()) {
    auto value = it->get<long long>();
    // A value outside int, such as 3000000000, reads as 0 rather than wrapping.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
  }
  if (it->is_number_float()) return TruncToInt(it->get<double>());
  int value = 0;
  if (it->is_string() && ParseWholeInt(it->get_ref<const std::string&>(), value)) return value;
  return 0;
}

std::string ReadText(const nlohmann::json& entry, const char* key) {
  if (!entry.is_object()) return {};
  auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  // Other types come back as their JSON text, so the number 5 gives "5".
  return it->dump();
}

const nlohmann::json* FindById(const nlohmann::json& array, int id) {
  if (!array.is_array()) return nullptr;
  for (const nlohmann::json& entry : array) {
    // An entry without a readable "ID" counts as id 0 here.
    if (ReadInt(entry, "ID") == id) return &entry;
  }
  return nullptr;
}

Vec3 ParseCataloguePosition(std::string_view text) {
  std::size_t colon = text.find(':');
  float x = 0.0f, y = 0.0f;
  // "3.5:-2" splits into 3.5 and -2, while a second colon, as in "1:2:3", rejects the text.
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos ||
      !ParseWholeFloat(text.substr(0, colon), x) || !ParseWholeFloat(text.substr(colon + 1), y)) {
    log::Error("catalogue: position '{}' is not two numbers 'x:y'", text);
    return Vec3(0.0f);
  }
  return Vec3(x, y, 0.0f);
}

}  // namespace bf
