/*
 * Tints item pictures by lock state and writes names in the current language, leaving a label that
 * has its own UITextLanguageUpdate to that component.
 */
#include "menus/ItemLook.h"

#include "localization/GameLanguage.h"
#include "localization/UITextLanguageUpdate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bf {

namespace {
constexpr float kLockedAlpha = 80.0f / 255.0f;
}

void ShowLockedLook(Picture* picture, bool locked) {
  if (picture) picture->SetColor(locked ? Color(0.0f, 0.0f, 0.0f, kLockedAlpha) : Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void ShowName(const Ref<Label>& label, const std::string& name) {
  Label* text = label.Get();
  if (!text) return;
  if (auto* follow = text->GetComponent<UITextLanguageUpdate>()) {
    // Both fields are set before ChangeLanguage is called, so the call finds the new id.
    follow->textID = name;
    follow->_Text = label;
    follow->ChangeLanguage();
    return;
  }
  text->SetText(GameLanguage::getText(name));
}

std::string SeasonalMarker(const std::string& type) { return GameLanguage::getText(type); }

}  // namespace bf
