#include "platform/ui/Label.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Label>("Label")
                             .Base("Graphic")
                             .Field("text", &Label::text_)
                             .Field("fontSize", &Label::fontSize_)
                             .Field("alignment", &Label::alignment_)
                             .Field("wrap", &Label::wrap_)
                             .Field("lineSpacing", &Label::lineSpacing_)
                             .Register();
}  // namespace

const std::vector<std::string>& EnumNames<TextAlignment>::Names() {
  static const std::vector<std::string> names{"UpperLeft", "Upper",     "UpperRight", "Left",      "Center",
                                              "Right",     "LowerLeft", "Lower",      "LowerRight"};
  return names;
}

std::vector<std::string> Label::Lines(const TextMeasure& measure) const {
  const float width = wrap_ ? RectOf(gameObject()).size.x : 0.0f;
  return BreakLines(text_, fontSize_, width, measure);
}

}  // namespace bf
