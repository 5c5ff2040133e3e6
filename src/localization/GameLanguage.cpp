/*
 * Loads the text table of the stored language on demand and keeps it as a service of the current
 * world. A lookup goes through gameTexts, which on an empty cache reads the stored name, loads
 * that file or English, and parses it. ClearCache empties the cache, so the language must be
 * stored before the next lookup.
 */
#include "localization/GameLanguage.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "localization/LanguageSetting.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {
namespace {

struct LanguageCache {
  std::optional<GameTexts> table;
};

LanguageCache& Cache() {
  World& world = World::Current();
  if (auto* cache = world.GetService<LanguageCache>()) return *cache;
  return *world.SetService(std::make_unique<LanguageCache>());
}

std::string Lowered(std::string text) {
  // std::tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The text of a resource that exists; a missing one is not worth a warning
// here, since the exact name is tried after the lower-case one.
std::optional<std::string> TextIfPresent(const std::string& path) {
  Resources& resources = World::Current().resources();
  if (!resources.Resolve(path, {".json", ".txt", ""})) return std::nullopt;
  return resources.LoadText(path);
}

}  // namespace

const GameTexts& GameLanguage::gameTexts() {
  LanguageCache& cache = Cache();
  if (!cache.table) {
    cache.table = loadLanguage(StoredLanguage());
  }
  return *cache.table;
}

GameTexts GameLanguage::loadLanguage(const std::string& language) {
  std::string text = loadLanguageFile(language);
  // Falls back when the file is absent or empty; a file with text but no valid line still gives an
  // empty table.
  if (text.empty()) text = loadLanguageFile("English");
  return GameTexts(text);
}

std::string GameLanguage::loadLanguageFile(const std::string& language) {
  const std::string folder(languageFolder);
  if (auto text = TextIfPresent(folder + Lowered(language))) return *text;
  if (auto text = TextIfPresent(folder + language)) return *text;
  return {};
}

// Destroys the table, so references obtained from gameTexts() must not be kept across this call.
void GameLanguage::ClearCache() { Cache().table.reset(); }

}  // namespace bf
