#pragma once
// A component that must be its world's only one of its kind (a service such
// as the remote configuration or the connectivity checker): the first copy
// offers itself as the world's T service; a later one is removed, its whole
// scene object or the component alone, and is told so.
//
//   void RemoteConfig::Awake() { OfferOnlyCopy(*this, SecondCopy::DestroyObject); }
//   void RemoteConfig::OnDestroy() { world().WithdrawService<RemoteConfig>(this); }
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace bf {

enum class SecondCopy { DestroyObject, DestroyComponent };

// True when `self` is now the world's T; false when another copy was first (and `self` is on its way out).
template <class T>
bool OfferOnlyCopy(T& self, SecondCopy second) {
  World& world = self.world();
  if (const T* first = world.template GetService<T>(); first != nullptr && first != &self) {
    if (second == SecondCopy::DestroyObject) {
      world.Destroy(&self.gameObject());
    } else {
      world.Destroy(&self);
    }
    return false;
  }
  world.template ProvideService<T>(&self);
  return true;
}

}  // namespace bf
