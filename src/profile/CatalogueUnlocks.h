#pragma once
// Unlocking catalogue items from outside the shops (the daily reward, the
// deals) so that the catalogue screens follow, and what those screens list
// and show. The catalogue screens offer it as a service of their world
// (World::ProvideService<CatalogueUnlocks>); declared this low so that the
// features using it and the screens never include each other.
//
// In a world without the screens, CatalogueUnlocksOf hands out a stand-in
// that appends the id to the profile's unlock list (all the screens do besides
// their buttons), lists every catalogue entry that is not seasonal, has a slot
// for every prop of the catalogue and has no pictures.
#include <string>

#include "platform/ui/Sprite.h"
#include "profile/CatalogueKind.h"

namespace bf {

class World;

class CatalogueUnlocks {
 public:
  virtual ~CatalogueUnlocks() = default;
  // Appends the id to the kind's unlock list (even when it is there already)
  // and shows the item's button unlocked.
  virtual void UnLockWithID(CatalogueKind kind, int id) = 0;
  // The screens have a button for this item.
  virtual bool IsListed(CatalogueKind kind, int id) const = 0;
  // The picture of the item of that name; empty when there is none.
  virtual Sprite ItemSprite(CatalogueKind kind, const std::string& name) const = 0;
  // The prop screen's slots, for props 0 up.
  virtual int PropSlotCount() const = 0;
};

// The world's catalogue screens, else the stand-in described above.
CatalogueUnlocks& CatalogueUnlocksOf(World& world);

}  // namespace bf
