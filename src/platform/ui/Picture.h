#pragma once
// A picture of the UI: a sprite tinted by its colour, or a flat block of its
// colour when it has no sprite, filling its rectangle. A fill amount below 1
// shows only part of it (a bar, or a pie for radial fills).
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/PictureFill.h"
#include "platform/ui/Sprite.h"

namespace bf {

class Picture : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // Sizes the rectangle to the sprite's pixels (one canvas unit per pixel);
  // without a readable sprite it logs and keeps the size.
  void SetNativeSize();

  // The shown part of the rectangle in the picture's local space (see FillFan).
  std::vector<Vec2> Fan() const;

  void Draw(DrawList& list) const override;

  Sprite sprite_;
  PictureFillMethod fillMethod_ = PictureFillMethod::None;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  // Rounds the corners of a flat block shown whole; 0 keeps them square. Canvas units.
  float cornerRadius_ = 0.0f;
};

template <>
struct EnumNames<PictureFillMethod> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
