#pragma once
// A text label of the UI. The text is UTF-8; "\n" breaks lines, and with
// wrapping on, lines also break to fit the label's width. The block of lines
// sits in the label's rectangle by its alignment. Sizes are canvas units.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Graphic.h"

namespace bf {

enum class TextAlignment { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

class Label : public Graphic {
 public:
  Label() { raycastTarget_ = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The lines as drawn.
  std::vector<std::string> Lines() const;
  // The block's size, and where its centre sits in the label's local space.
  Vec2 BlockSize() const;
  Vec2 BlockCentre() const;

  void Draw(DrawList& list) const override;

  // Kept as fields so scene data can give them.
  std::string text_;
  float fontSize_ = 32.0f;
  TextAlignment alignment_ = TextAlignment::Center;
  bool wrap_ = true;

 private:
  float WrapWidth() const;
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
