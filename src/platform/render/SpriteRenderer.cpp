/*
 * Draws a tinted quad, with a picture when a texture path is set. Draw and SetNativeSize both get
 * the picture through picture(), which loads it from the world's texture library and remembers it
 * by path.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Texture.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<SpriteRenderer>("SpriteRenderer")
                             .Base("Renderer")
                             .Field("texture", &SpriteRenderer::texture)
                             .Field("size", &SpriteRenderer::size)
                             .Field("color", &SpriteRenderer::color)
                             .Field("fillMethod", &SpriteRenderer::fillMethod)
                             .Field("fillAmount", &SpriteRenderer::fillAmount)
                             .Method("SetNativeSize", &SpriteRenderer::SetNativeSize)
                             .Register();
}  // namespace

const std::vector<const char*>& EnumNames<FillMethod>::Names() {
  // Same order as FillMethod, because Value turns the index into the enum's number.
  static const std::vector<const char*> names{"Full", "Horizontal", "Radial"};
  return names;
}

const Texture* SpriteRenderer::picture() const {
  if (texture.empty()) return nullptr;
  // The path is remembered whatever Load returns, so a null result is not tried again until
  // `texture` changes.
  if (loadedPath_ != texture) {
    loadedPath_ = texture;
    loaded_ = TextureLibrary::Of(world()).Load(texture);
  }
  return loaded_;
}

void SpriteRenderer::SetNativeSize() {
  // Without a picture the size stays as it was.
  if (const Texture* t = picture()) size = Vec2(static_cast<float>(t->width), static_cast<float>(t->height));
}

void SpriteRenderer::Draw(DrawList& list) const {
  QuadDesc q;
  q.texture = picture();
  q.size = size;
  q.color = color;
  q.fill = fillMethod;
  q.fillAmount = fillAmount;
  list.AddQuad(transform().localToWorldMatrix(), q, sortingOrder);
}

}  // namespace bf
