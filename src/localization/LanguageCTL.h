#pragma once
// The language button: steps English -> Spanish -> Russian -> English, stores
// the choice and refreshes every label tied to a text id.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"

namespace bf {

class LanguageCTL : public Component {
 public:
  LanguageCTL();
  void Start() override;
  // Bound to the language button in scene data.
  void ChangeLanguage();

  // Hooks for code above this folder, kept per world. The common button
  // click (main menu) runs first; the texts that code builds itself (the
  // mission set's SetTextLanguagleMission) are rebuilt last, after the labels.
  // A call is dropped once its owner is destroyed.
  static void AddButtonClick(Object& owner, std::function<void()> call);
  static void AddTextRebuild(Object& owner, std::function<void()> call);

  std::vector<SystemLanguage> systemLanguages;
  Ref<Label> _TxtLanguageChange;
};

}  // namespace bf
