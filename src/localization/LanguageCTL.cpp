/*
 * Moves the game to the next language when its button is pressed and refreshes the texts on
 * screen. The callbacks other code registers live in a service of the current world and run at the
 * start and the end of ChangeLanguage. In between, the new name is stored and each
 * UITextLanguageUpdate label found looks its text up again.
 */
#include "localization/LanguageCTL.h"

#include <string>

#include "game/OwnedCallbacks.h"
#include "localization/GameLanguage.h"
#include "localization/LanguageSetting.h"
#include "localization/SystemLanguageName.h"
#include "localization/UITextLanguageUpdate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<LanguageCTL>("LanguageCTL")
                             .Field("_TxtLanguageChange", &LanguageCTL::_TxtLanguageChange)
                             .Method("ChangeLanguage", &LanguageCTL::ChangeLanguage)
                             .Register();

// Kept by the world, so calls registered in one launch never reach another.
struct LanguageButtonCalls {
  OwnedCallbacks<> clicks;
  OwnedCallbacks<> textRebuilds;
};

LanguageButtonCalls& Calls() {
  World& world = World::Current();
  if (auto* calls = world.GetService<LanguageButtonCalls>()) return *calls;
  return *world.SetService(std::make_unique<LanguageButtonCalls>());
}

}  // namespace

LanguageCTL::LanguageCTL()
    : systemLanguages{SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::Russian} {}

void LanguageCTL::AddButtonClick(Object& owner, std::function<void()> call) {
  Calls().clicks.Add(owner, std::move(call));
}

void LanguageCTL::AddTextRebuild(Object& owner, std::function<void()> call) {
  Calls().textRebuilds.Add(owner, std::move(call));
}

void LanguageCTL::Start() {
  if (_TxtLanguageChange) _TxtLanguageChange->SetText(StoredLanguage());
}

void LanguageCTL::ChangeLanguage() {
  // Runs before the empty-list check, so the click calls happen even when there is no language to
  // change to.
  Calls().clicks.Run();
  if (systemLanguages.empty()) return;

  const std::string stored = StoredLanguage();
  // A stored name that matches no entry counts as index 0, so the first press then leads to
  // Spanish.
  std::size_t index = 0;
  for (std::size_t i = 0; i < systemLanguages.size(); ++i) {
    if (SystemLanguageName(systemLanguages[i]) == stored) {
      index = i;
      break;
    }
  }
  // Russian is index 2 of 3: 2 + 1 < 3 is false, so the step wraps to 0, English.
  const std::size_t next = index + 1 < systemLanguages.size() ? index + 1 : 0;
  const std::string nextName(SystemLanguageName(systemLanguages[next]));

  // Clearing and storing both come before the labels, because the first lookup reloads the table
  // from the stored name; otherwise they would show the old language again.
  GameLanguage::ClearCache();
  StoreLanguage(nextName);
  if (_TxtLanguageChange) _TxtLanguageChange->SetText(nextName);
  for (UITextLanguageUpdate* label : world().FindObjectsOfType<UITextLanguageUpdate>()) label->ChangeLanguage();
  Calls().textRebuilds.Run();
}

}  // namespace bf
