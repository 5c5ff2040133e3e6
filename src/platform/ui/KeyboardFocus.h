#pragma once
// The UI from the keyboard or a pad: Tab, the arrow keys, the d-pad and the
// left stick move a visible focus over the buttons a tap could reach (shown,
// interactable, not covered by another control), Enter or the pad's A
// presses the focused one. The focus mark shows from the
// first of those keys until the pointer is pressed again, so pointer players
// never see it.
//
// Scene data ("KeyboardFocus"): "ring", a node of a canvas laid over the
// focused button every frame (its widgets should not catch taps).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Button;
class RectTransform;

class KeyboardFocus : public Component {
 public:
  void Update() override;
  void LateUpdate() override;

  // The buttons that can take the focus now, in reading order (top row
  // first, left to right within a row).
  std::vector<Button*> Candidates() const;
  Button* focused() const { return focused_.Get(); }
  bool ringShown() const;

  // Tab: the next candidate in reading order, round to the first.
  void Next();
  // An arrow: the nearest candidate that way; none that way keeps the focus.
  void Move(Vec2 direction);
  // Enter: a press, a release and a click of the focused button.
  void PressFocused();

  Ref<RectTransform> ring;

 private:
  // Focuses the first candidate when none is focused; true when one was.
  bool EnsureFocus(const std::vector<Button*>& candidates);
  void Focus(Button* button);

  Ref<Button> focused_;
  bool keyboardInUse_ = false;
};

}  // namespace bf
