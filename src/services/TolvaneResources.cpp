/*
 * Loads text resources and lets only valid UTF-8 through. LoadString builds on GetDataResource and
 * also turns an empty text into none.
 */
#include "services/TolvaneResources.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Utf8.h"

namespace bf::Pravak::Tolvane {

std::optional<std::string> GetDataResource(const Resources& resources, std::string_view namePatch) {
  auto text = resources.LoadText(namePatch);
  if (!text) return std::nullopt;
  if (!IsValidUtf8(*text)) {
    // Only a wrong encoding is logged here; a failed load returns none without a line.
    log::Warn("Tolvane: resource {} is not text", namePatch);
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> LoadString(const Resources& resources, std::string_view path) {
  auto text = GetDataResource(resources, path);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace bf::Pravak::Tolvane
