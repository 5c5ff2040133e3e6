#pragma once
// A quad, plain or with a PNG picture (background quads, pictures).
//
// Scene data ("SpriteRenderer"):
//   "texture":    resource path of a PNG ("UI/coin" is assets/UI/coin.png); "" for none
//   "size":       [w, h] in local units
//   "color":      tint and alpha
//   "fillMethod": "Full" | "Horizontal" | "Radial";  "fillAmount": 0..1
//   plus "visible" and "sortingOrder" of every renderer.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace bf {

class SpriteRenderer : public Renderer {
 public:
  std::string texture;
  Vec2 size{1.0f, 1.0f};
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::Full;
  float fillAmount = 1.0f;

  // The picture, loaded on first use; none for a plain quad.
  const Texture* picture() const;
  // Sets `size` to the picture's pixel size (one unit per pixel).
  void SetNativeSize();
  void Draw(DrawList& list) const override;

 private:
  mutable const Texture* loaded_ = nullptr;
  mutable std::string loadedPath_;
};

template <>
struct EnumNames<FillMethod> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
