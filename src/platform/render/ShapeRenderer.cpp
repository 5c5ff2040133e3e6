/*
 * Exposes a shape's fields to scene data and, on each Draw, copies them into a description handed
 * to the draw list with the object's world matrix. No geometry is made here.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<ShapeRenderer>("ShapeRenderer")
                             .Base("Renderer")
                             .Field("shape", &ShapeRenderer::shape)
                             .Field("size", &ShapeRenderer::size)
                             .Field("radius", &ShapeRenderer::radius)
                             .Field("points", &ShapeRenderer::points)
                             .Field("lineWidth", &ShapeRenderer::lineWidth)
                             .Field("color", &ShapeRenderer::color)
                             .Field("outlineColor", &ShapeRenderer::outlineColor)
                             .Field("outlineWidth", &ShapeRenderer::outlineWidth)
                             .Register();
}  // namespace

const std::vector<const char*>& EnumNames<ShapeKind>::Names() {
  // The order must follow ShapeKind, because Value casts a name's index straight to the enum's
  // number: "Circle" at index 2 stands for the enumerator with value 2.
  static const std::vector<const char*> names{"Box", "RoundedBox", "Circle", "Capsule", "Polygon", "Line"};
  return names;
}

// Fields are read afresh on each call, so a change shows at the next draw.
void ShapeRenderer::Draw(DrawList& list) const {
  ShapeDesc d;
  d.kind = shape;
  d.size = size;
  d.radius = radius;
  d.points = points;
  d.lineWidth = lineWidth;
  d.color = color;
  d.outlineColor = outlineColor;
  d.outlineWidth = outlineWidth;
  list.AddShape(transform().localToWorldMatrix(), d, sortingOrder);
}

}  // namespace bf
