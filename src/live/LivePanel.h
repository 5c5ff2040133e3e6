#pragma once
// What the deals and the seasonal event share: a panel over the main menu
// opened and closed with the click sound, cards that pop in one after
// another, and a button in the main menu's grid of live buttons, which lays
// itself out again when one comes or goes.
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/SceneEvent.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"

namespace bf {

inline void OpenPanelWithClick(World& world, const Ref<GameObject>& panel) {
  MainMenuOf(world).ClickButton();
  Show(panel, true);
}

// The panel's closing animation hides it at its end.
inline void ClosePanelWithClick(World& world, const SceneEvent& closing) {
  MainMenuOf(world).ClickButton();
  closing.Invoke();
}

// A card's tween waits 0.28 s plus 0.1 s per earlier sibling, then plays from its start.
inline void PopInAfterSiblings(Tween* tween, const Transform& card) {
  if (tween == nullptr) return;
  constexpr float kFirstDelaySeconds = 0.28f;
  constexpr float kStepSeconds = 0.1f;
  tween->delay = kFirstDelaySeconds + kStepSeconds * static_cast<float>(card.GetSiblingIndex());
  tween->Replay();
}

// Shows or hides the button; the other buttons of its grid close up or make room.
inline void ShowMenuButton(const Ref<GameObject>& button, bool shown) {
  GameObject* object = button.Get();
  if (object == nullptr) return;
  object->SetActive(shown);
  if (Transform* parent = object->transform().parent()) {
    parent->gameObject().SetActive(false);
    parent->gameObject().SetActive(true);
  }
}

}  // namespace bf
