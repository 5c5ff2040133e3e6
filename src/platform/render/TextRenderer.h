#pragma once
// Text placed in the world (signs, floating numbers), drawn with the game's
// font; the text block is centred on the object.
//
// Scene data ("TextRenderer"): "text" (UTF-8, "\n" breaks lines), "fontSize"
// (line height basis in local units), "color", "alignment" ("Left" |
// "Center" | "Right"), "maxWidth" (0: no wrapping), plus "visible" and
// "sortingOrder" of every renderer.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace bf {

class TextRenderer : public Renderer {
 public:
  std::string text;
  float fontSize = 1.0f;
  Color color{1, 1, 1, 1};
  TextAlign alignment = TextAlign::Center;
  float maxWidth = 0.0f;

  void Draw(DrawList& list) const override;
};

template <>
struct EnumNames<TextAlign> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
