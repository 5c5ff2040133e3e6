#include "hazards/PropHolder.h"

#include "game/RunEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<PropHolder>("PropHolder")
                             .Field("_PropTemplate", &PropHolder::_PropTemplate)
                             .Field("_PropCurrent", &PropHolder::_PropCurrent)
                             .Register();
}

void PropHolder::GetProp(const TemplateRef& prop) {
  _PropTemplate = prop;
  Reset(false);
}

void PropHolder::Reset(bool IsDesTroy) {
  if (GameObject* current = _PropCurrent.Get()) world().Destroy(current);
  _PropCurrent.Reset();
  if (!_PropTemplate || IsDesTroy) return;
  // The holder's local position is used as a world position: holders sit
  // directly under a map that stands at the origin.
  GameObject* copy = world().Instantiate(_PropTemplate, transform().localPosition(), Quat(1, 0, 0, 0));
  if (copy == nullptr) return;
  copy->transform().SetParent(transform().parent(), true);
  _PropCurrent = Ref<GameObject>(copy);
}

void PropHolder::OnMouseUpAsButton() {
  if (RunEvents* run = world().GetService<RunEvents>()) run->GetPosiSetProp(*this);
}

}  // namespace bf
