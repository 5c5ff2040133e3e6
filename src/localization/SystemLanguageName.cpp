/*
 * Turns each offered language into its fixed name; Other leaves the switch and gives an empty
 * view.
 */
#include "localization/SystemLanguageName.h"

namespace bf {

std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Other:
      break;
  }
  return {};
}

}  // namespace bf
