/*
 * Lays text out with the default font and adds it to the draw list. WrapWidth supplies the width
 * for breaking, measuring and drawing alike, so the three agree. Draw places the block at
 * BlockCentre, which combines the measured size with the alignment.
 */
#include "platform/ui/Label.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/ui/RectTransform.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Label>("Label")
                             .Base("Graphic")
                             .Field("text", &Label::text_)
                             .Field("fontSize", &Label::fontSize_)
                             .Field("alignment", &Label::alignment_)
                             .Field("wrap", &Label::wrap_)
                             .Register();

// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom).
int Column(TextAlignment a) { return static_cast<int>(a) % 3; }
// The enum runs row by row in threes: LowerLeft is 6, so 6 / 3 gives row 2 and 6 % 3 gives column
// 0.
int Row(TextAlignment a) { return static_cast<int>(a) / 3; }
}  // namespace

// The order must match the enum's, since a name's index becomes the value that Column and Row
// divide.
const std::vector<const char*>& EnumNames<TextAlignment>::Names() {
  static const std::vector<const char*> names{"UpperLeft", "Upper",     "UpperRight", "Left",      "Center",
                                              "Right",     "LowerLeft", "Lower",      "LowerRight"};
  return names;
}

// Zero stands for no wrapping, so a wrapping label with no width, or a negative one, is measured
// as unwrapped.
float Label::WrapWidth() const { return wrap_ ? std::max(0.0f, RectOf(gameObject()).size.x) : 0.0f; }

std::vector<std::string> Label::Lines() const { return Font::Default().BreakLines(text_, fontSize_, WrapWidth()); }

Vec2 Label::BlockSize() const {
  const Font& font = Font::Default();
  const float wrap = WrapWidth();
  const Vec2 measured = font.Measure(text_, fontSize_, wrap);
  // A wrapping label lays its lines out across its whole width.
  return Vec2(wrap > 0.0f ? wrap : measured.x, measured.y);
}

Vec2 Label::BlockCentre() const {
  const Rect r = RectOf(gameObject());
  const Vec2 block = BlockSize();
  // Example: in a rectangle from -100 to 100, a block 80 wide centres at -60, 0 or 60. A block as
  // wide as the rectangle gives 0 for all three, and the text's own align then sets the lines left
  // or right.
  const float xs[] = {r.min.x + block.x * 0.5f, r.center().x, r.max().x - block.x * 0.5f};
  // The y axis grows upward, so the top row hangs from the rectangle's maximum.
  const float ys[] = {r.max().y - block.y * 0.5f, r.center().y, r.min.y + block.y * 0.5f};
  return Vec2(xs[Column(alignment_)], ys[Row(alignment_)]);
}

void Label::Draw(DrawList& list) const {
  if (text_.empty()) return;
  // Text is not cut: a label shows while its centre is inside any clipping view.
  if (const auto clip = LocalClip(); clip && !clip->Contains(RectOf(gameObject()).center())) return;
  TextDesc t;
  t.text = text_;
  t.fontSize = fontSize_;
  t.color = DrawnColor();
  t.align = Column(alignment_) == 0 ? TextAlign::Left : Column(alignment_) == 1 ? TextAlign::Center : TextAlign::Right;
  t.maxWidth = WrapWidth();
  const glm::mat4 model = glm::translate(transform().localToWorldMatrix(), Vec3(BlockCentre(), 0.0f));
  list.AddText(model, t, DrawOrder());
}

}  // namespace bf
