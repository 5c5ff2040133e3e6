/*
 * Resolves a reference to its tree, the asset before the object, and defines Template's destructor
 * where GameObject is complete, as unique_ptr needs.
 */
#include "platform/core/Template.h"

#include "platform/core/GameObject.h"

namespace bf {

Template::Template() = default;
Template::~Template() = default;

TemplateRef::TemplateRef(GameObject* object) : object_(object) {}

GameObject* TemplateRef::Root() const {
  if (asset_) return asset_->root.get();
  return object_.Get();
}

}  // namespace bf
