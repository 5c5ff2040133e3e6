#pragma once
// The language identifiers stored under "Language" and used to name the
// language files: "English", "Spanish", "Russian".
#include <string_view>

#include "platform/device/Device.h"

namespace bf {

// "" for a language the game does not offer.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace bf
