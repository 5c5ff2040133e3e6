#pragma once
// The table of the current language, loaded on first use from the language
// file named by the stored "Language" setting and kept until the language
// changes. Each world (each launch) keeps its own table.
#include <string>
#include <string_view>

#include "localization/GameTexts.h"

namespace bf {

class GameLanguage {
 public:
  static constexpr std::string_view languageFolder = "Language/";

  // The cached table; built from the stored language on first use.
  static const GameTexts& gameTexts();
  // The table of `language`, else English's, else an empty table.
  static GameTexts loadLanguage(const std::string& language);
  // The text of "Language/<language in lower case>", else of
  // "Language/<language>", else "".
  static std::string loadLanguageFile(const std::string& language);
  static std::string getText(std::string_view nameID) { return gameTexts().getText(nameID); }
  // Forgets the cached table; the next lookup loads the stored language.
  static void ClearCache();
};

}  // namespace bf
