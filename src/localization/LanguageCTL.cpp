#include "localization/LanguageCTL.h"

#include <string>

#include "localization/GameLanguage.h"
#include "localization/OwnedCallbacks.h"
#include "localization/SystemLanguageName.h"
#include "localization/UITextLanguageUpdate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileKeys.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<LanguageCTL>("LanguageCTL")
                             .Field("_TxtLanguageChange", &LanguageCTL::_TxtLanguageChange)
                             .Method("ChangeLanguage", &LanguageCTL::ChangeLanguage)
                             .Register();

OwnedCallbacks& ButtonClicks() {
  static OwnedCallbacks calls;
  return calls;
}

OwnedCallbacks& TextRebuilds() {
  static OwnedCallbacks calls;
  return calls;
}

std::string StoredLanguage() { return Settings().GetString(keys::kLanguage, keys::kDefaultLanguage); }

}  // namespace

LanguageCTL::LanguageCTL()
    : systemLanguages{SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::Russian} {}

void LanguageCTL::AddButtonClick(Object& owner, std::function<void()> call) { ButtonClicks().Add(owner, std::move(call)); }

void LanguageCTL::AddTextRebuild(Object& owner, std::function<void()> call) { TextRebuilds().Add(owner, std::move(call)); }

void LanguageCTL::Start() {
  if (_TxtLanguageChange) _TxtLanguageChange->SetText(StoredLanguage());
}

void LanguageCTL::ChangeLanguage() {
  ButtonClicks().Run();
  if (systemLanguages.empty()) return;

  const std::string stored = StoredLanguage();
  std::size_t index = 0;
  for (std::size_t i = 0; i < systemLanguages.size(); ++i) {
    if (SystemLanguageName(systemLanguages[i]) == stored) {
      index = i;
      break;
    }
  }
  const std::size_t next = index + 1 < systemLanguages.size() ? index + 1 : 0;
  const std::string nextName(SystemLanguageName(systemLanguages[next]));

  GameLanguage::ClearCache();
  Settings().SetString(keys::kLanguage, nextName);
  if (_TxtLanguageChange) _TxtLanguageChange->SetText(nextName);
  for (UITextLanguageUpdate* label : world().FindObjectsOfType<UITextLanguageUpdate>()) label->ChangeLanguage();
  TextRebuilds().Run();
}

}  // namespace bf
