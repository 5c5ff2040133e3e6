/*
 * Keeps a label showing the text of its id in the current language. Start finds the label on the
 * same object; while `_Text` is unset, ChangeLanguage writes nothing. A language switch calls
 * ChangeLanguage on these components from LanguageCTL.
 */
#include "localization/UITextLanguageUpdate.h"

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<UITextLanguageUpdate>("UITextLanguageUpdate")
                             .Field("textID", &UITextLanguageUpdate::textID)
                             .Field("_Them", &UITextLanguageUpdate::_Them)
                             .Field("Truoc", &UITextLanguageUpdate::Truoc)
                             .Method("ChangeLanguage", &UITextLanguageUpdate::ChangeLanguage)
                             .Register();
}  // namespace

void UITextLanguageUpdate::Start() {
  _Text = GetComponent<Label>();
  if (!_Text) return;
  _Text->SetText(GameLanguage::getText(textID));
}

void UITextLanguageUpdate::ChangeLanguage() {
  if (!_Text) return;
  std::string text = GameLanguage::getText(textID);
  // With the text "Level" and `_Them` " 5", Truoc false gives "Level 5".
  _Text->SetText(Truoc ? _Them + text : text + _Them);
}

void UITextLanguageUpdate::SetStringThem(std::string stringthem, bool truoc) {
  _Them = std::move(stringthem);
  Truoc = truoc;
  ChangeLanguage();
}

}  // namespace bf
