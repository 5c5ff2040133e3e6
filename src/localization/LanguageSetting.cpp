/*
 * Reads and writes the language name straight through the settings store, keeping no copy.
 */
#include "localization/LanguageSetting.h"

#include "platform/settings/SettingsStore.h"

namespace bf {

std::string StoredLanguage() { return Settings().GetString(kLanguageKey, kDefaultLanguage); }

void StoreLanguage(const std::string& language) { Settings().SetString(kLanguageKey, language); }

}  // namespace bf
