#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Button>("Button")
                             .Field("onPress", &Button::onPress_)
                             .Field("onRelease", &Button::onRelease_)
                             .Field("onClick", &Button::onClick_)
                             .Field("interactable", &Button::interactable_)
                             .Register();
}  // namespace

void Button::Press() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  pressed_ = true;
  onPress_.Invoke();
}

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  onRelease_.Invoke();
}

void Button::Click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  onClick_.Invoke();
}

// A button hidden while held forgets the press without sending a release:
// hiding it is the game's doing, not the player's.
void Button::OnDisable() { pressed_ = false; }

}  // namespace bf
