#pragma once
// The controls part of the settings panel: for each action (force bar,
// eject, pause) its key and pad button, each a button that rebinds it. After
// a press the button reads "Press a key" (or "Press a button") and the next
// key or pad button pressed becomes the binding; Escape gives up. A key the
// game keeps for itself is refused with a line in the hint label. While it
// waits, the keyboard focus rests, so the press it waits for clicks nothing.
//
// Scene data: "_TxtKeys" and "_TxtPads" (value labels, one per action in
// GameAction order), "_TxtHint" (one line under them), "_Focus" (the
// scene's KeyboardFocus). Buttons call RebindKey / RebindPad with the
// action's number, and ResetControls.
#include <optional>
#include <vector>

#include "game/ControlBindings.h"
#include "platform/core/Component.h"

namespace bf {

class KeyboardFocus;
class Label;

class ControlsPanel : public Component {
 public:
  struct Settings {
    std::vector<Ref<Label>> _TxtKeys, _TxtPads;
    Ref<Label> _TxtHint;
    Ref<KeyboardFocus> _Focus;
  };

  void Update() override;
  void OnDisable() override;

  void RebindKey(int action);
  void RebindPad(int action);
  void ResetControls();
  // Writes every label.
  void Refresh();
  bool waiting() const { return waiting_.has_value(); }

  Settings settings;

 private:
  struct Wait {
    GameAction action;
    bool pad;
    bool armed;  // from the frame after the click on, so the click's own press is not taken
  };
  void Begin(int action, bool pad);
  void End(const char* hintId);
  void Listen();

  std::optional<Wait> waiting_;
  const char* hint_ = "";
  // Frames the focus keeps resting after a wait ends (the taken press is still down).
  int focusRest_ = 0;
};

}  // namespace bf
