#pragma once
// The stored game language: the identifier ("English", "Spanish", "Russian")
// under the settings key "Language". An absent key reads as English.
#include <string>

namespace bf {

inline constexpr char kLanguageKey[] = "Language";
inline constexpr char kDefaultLanguage[] = "English";

std::string StoredLanguage();
void StoreLanguage(const std::string& language);

}  // namespace bf
