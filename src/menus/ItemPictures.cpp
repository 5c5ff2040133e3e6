/*
 * Renders each ordered template to an image when the component starts and hands the pixels to the
 * world's texture library under the order's path. Nothing is made when the world has no render
 * system or that system has no backend.
 */
#include "menus/ItemPictures.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Snapshot.h"
#include "platform/render/Texture.h"

namespace bf {

namespace {
using P = ItemPictures;
using S = ItemPictures::Settings;
const bool kRegistered = ComponentRegistrar<P>("ItemPictures")
                             .Field("_Pictures", &P::settings, &S::_Pictures)
                             .Field("_Width", &P::settings, &S::_Width)
                             .Field("_Height", &P::settings, &S::_Height)
                             .Field("_Background", &P::settings, &S::_Background)
                             .Register();

bool Draws(const World& world) {
  const auto* renderer = world.GetSystem<RenderSystem>();
  return renderer && renderer->backend();
}
}  // namespace

void ItemPictures::Start() {
  if (!Draws(world())) return;
  TextureLibrary& library = TextureLibrary::Of(world());
  for (const Order& order : settings._Pictures) {
    const GameObject* root = order.source.Root();
    // A source without a root and a snapshot that yields nothing both end as nullopt, so such an
    // order is logged and skipped while the later ones are still made.
    std::optional<PngImage> image =
        root ? SnapshotTree(world(), *root, settings._Width, settings._Height, settings._Background) : std::nullopt;
    if (!image) {
      log::Warn("pictures: nothing to draw for '{}'", order.picture);
      continue;
    }
    library.Add(order.picture, image->width, image->height, std::move(image->rgba));
    ++made_;
  }
  log::Debug("pictures: {} of {} made", made_, settings._Pictures.size());
}

}  // namespace bf
