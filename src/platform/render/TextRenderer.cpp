/*
 * Registers the text component's fields under the names scene data uses and, when drawn, packs
 * them into one description for the draw list, along with the object's local-to-world matrix and
 * sorting order.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<TextRenderer>("TextRenderer")
                             .Base("Renderer")
                             .Field("text", &TextRenderer::text)
                             .Field("fontSize", &TextRenderer::fontSize)
                             .Field("color", &TextRenderer::color)
                             .Field("alignment", &TextRenderer::alignment)
                             .Field("maxWidth", &TextRenderer::maxWidth)
                             .Register();
}  // namespace

const std::vector<const char*>& EnumNames<TextAlign>::Names() {
  // The order must follow the values of TextAlign, because Value() casts a position in this list
  // straight to the enum's number: "Right" stands at index 2.
  static const std::vector<const char*> names{"Left", "Center", "Right"};
  return names;
}

void TextRenderer::Draw(DrawList& list) const {
  if (text.empty()) return;
  TextDesc d;
  d.text = text;
  d.fontSize = fontSize;
  d.color = color;
  d.align = alignment;
  d.maxWidth = maxWidth;
  list.AddText(transform().localToWorldMatrix(), d, sortingOrder);
}

}  // namespace bf
