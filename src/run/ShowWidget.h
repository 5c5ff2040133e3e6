#pragma once
// Widgets of the run screen are plain scene objects shown and hidden by the
// run; one that scene data left out is skipped.
#include "platform/core/GameObject.h"

namespace bf {

inline void Show(const Ref<GameObject>& widget, bool shown) {
  if (GameObject* object = widget.Get()) object->SetActive(shown);
}

}  // namespace bf
