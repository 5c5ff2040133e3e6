/*
 * Registers the fields that other renderers inherit by naming this type as their base, and takes
 * the layer from the owning object.
 */
#include "platform/render/Renderer.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Renderer>("Renderer")
                             .Field("visible", &Renderer::visible)
                             .Field("sortingOrder", &Renderer::sortingOrder)
                             .Register();
}  // namespace

int Renderer::layer() const { return gameObject().layer(); }

}  // namespace bf
