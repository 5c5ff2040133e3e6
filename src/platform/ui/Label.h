#pragma once
// A text label of the UI. The text is UTF-8; "\n" breaks lines.
#include <string>

#include "platform/core/Component.h"

namespace bf {

class Label : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Kept as a field so scene data can give the text.
  std::string text_;
};

}  // namespace bf
