/*
 * Turns a promotion position into one JSON object and back. Reading is all or nothing: the first
 * member that is absent, of the wrong type or out of range makes the result empty, so a caller
 * never sees a half-filled position. Members it does not know are ignored.
 */
#include "services/CrossInfo.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace bf {

namespace {

using Json = nlohmann::ordered_json;

bool ReadText(const Json& j, const char* key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Whole numbers only: a real, a text or one past the int range is damage, not a position.
bool ReadInt(const Json& j, const char* key, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  // Read wide first, so the range test sees the real number: 3000000000 fits a long long, is above
  // 2147483647 and returns false instead of wrapping to a negative index.
  const auto value = it->get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

std::string CrossInfo::ToJson() const {
  Json j;
  j["crossApp"] = crossApp;
  j["indexContent"] = indexContent;
  j["indexCross"] = indexCross;
  j["contentUrl"] = contentUrl;
  j["countCross"] = countCross;
  j["countContent"] = countContent;
  return j.dump();
}

std::optional<CrossInfo> CrossInfo::FromJson(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next test.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  CrossInfo info;
  if (!ReadText(j, "crossApp", info.crossApp) || !ReadInt(j, "indexContent", info.indexContent) ||
      !ReadInt(j, "indexCross", info.indexCross) || !ReadText(j, "contentUrl", info.contentUrl) ||
      !ReadInt(j, "countCross", info.countCross) || !ReadInt(j, "countContent", info.countContent)) {
    return std::nullopt;
  }
  return info;
}

}  // namespace bf
