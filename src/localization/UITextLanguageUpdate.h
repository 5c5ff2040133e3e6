#pragma once
// Shows the text of one text id on the label of its own object, with an
// optional fixed addition before or after it.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace bf {

class UITextLanguageUpdate : public Component {
 public:
  void Start() override;
  // Writes the text of `textID` in the current language, with `_Them`.
  void ChangeLanguage();
  void SetStringThem(std::string stringthem, bool truoc);

  std::string textID;
  Ref<Label> _Text;
  std::string _Them;
  bool Truoc = false;  // true: `_Them` goes before the looked-up text
};

}  // namespace bf
