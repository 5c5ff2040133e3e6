#pragma once
// A text label of the UI. The text is UTF-8; "\n" breaks lines, and with
// wrapping on, lines also break to fit the label's width. The text sits in the
// label's rectangle by its alignment.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace bf {

enum class TextAlignment { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

class Label : public Graphic {
 public:
  Label() { raycastTarget_ = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The lines as drawn, for a given way of measuring text.
  std::vector<std::string> Lines(const TextMeasure& measure) const;
  // Height of one line in canvas units.
  float LineHeight() const { return fontSize_ * lineSpacing_; }

  // Kept as fields so scene data can give them.
  std::string text_;
  float fontSize_ = 32.0f;  // canvas units
  TextAlignment alignment_ = TextAlignment::Center;
  bool wrap_ = true;
  float lineSpacing_ = 1.2f;
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr bool kDefined = true;
  static const std::vector<std::string>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
