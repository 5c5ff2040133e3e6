/*
 * Lets the player rebind an action's key or pad button. Begin opens a wait and switches the
 * keyboard focus off, Listen polls for input once per Update while the wait lasts, and End closes
 * it and starts the short rest before the focus returns. Refresh derives each label from the
 * bindings and the wait, so the other methods change state and never write a label themselves.
 */
#include "menus/ControlsPanel.h"

#include "localization/GameLanguage.h"
#include "menus/MainMenuCTL.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"

namespace bf {

namespace {

using S = ControlsPanel::Settings;
const bool kRegistered = ComponentRegistrar<ControlsPanel>("ControlsPanel")
                             .Field("_TxtKeys", &ControlsPanel::settings, &S::_TxtKeys)
                             .Field("_TxtPads", &ControlsPanel::settings, &S::_TxtPads)
                             .Field("_TxtHint", &ControlsPanel::settings, &S::_TxtHint)
                             .Field("_Focus", &ControlsPanel::settings, &S::_Focus)
                             .Method("RebindKey", &ControlsPanel::RebindKey)
                             .Method("RebindPad", &ControlsPanel::RebindPad)
                             .Method("ResetControls", &ControlsPanel::ResetControls)
                             .Register();

constexpr int kActions = static_cast<int>(GameAction::Count);

// Refresh runs every frame, so text that has not changed is not set again.
void Write(Label* label, const std::string& text) {
  if (label != nullptr && label->text() != text) label->SetText(text);
}

// A pad button as a player reads it: the second button after a slash.
std::string PadText(const ActionBinding& b) {
  std::string text = b.pad == PadButton::None ? "-" : PadButtonName(b.pad);
  if (b.padAlt != PadButton::None) text += " / " + PadButtonName(b.padAlt);
  return text;
}

}  // namespace

void ControlsPanel::Update() {
  // The countdown comes before Listen. A rest of 2 set by Listen in one frame drops to 1 in the
  // next and to 0 in the one after, when the focus returns.
  if (focusRest_ > 0 && --focusRest_ == 0) {
    if (KeyboardFocus* focus = settings._Focus.Get()) focus->SetEnabled(true);
  }
  if (waiting_) Listen();
  Refresh();
}

void ControlsPanel::OnDisable() {
  // Closing the panel gives up a wait.
  waiting_.reset();
  hint_ = "";
  // A disabled panel gets no Update to finish the countdown, so it is cleared and the focus is
  // switched on at once.
  focusRest_ = 0;
  if (KeyboardFocus* focus = settings._Focus.Get()) focus->SetEnabled(true);
}

void ControlsPanel::Begin(int action, bool pad) {
  // The number comes from scene data, so it is checked before it is cast to an action. Count
  // itself is refused.
  if (action < 0 || action >= kActions) return;
  if (auto* menu = world().GetService<MainMenuCTL>()) menu->ClickButton();
  // This replaces a wait already in progress, so pressing another rebind button moves the wait to
  // that action.
  waiting_ = Wait{static_cast<GameAction>(action), pad, false};
  hint_ = "";
  if (KeyboardFocus* focus = settings._Focus.Get()) focus->SetEnabled(false);
  Refresh();
}

void ControlsPanel::RebindKey(int action) { Begin(action, false); }
void ControlsPanel::RebindPad(int action) { Begin(action, true); }

void ControlsPanel::ResetControls() {
  if (auto* menu = world().GetService<MainMenuCTL>()) menu->ClickButton();
  ControlBindings::Of(world()).ResetAll();
  // End also drops a wait that was open when the reset was pressed, and clears an old refusal from
  // the hint.
  End("");
}

void ControlsPanel::End(const char* hintId) {
  waiting_.reset();
  // The pointer is kept, not the text, so callers must pass string literals or other text that
  // outlives the panel.
  hint_ = hintId;
  // The press that ended the wait is still down this frame: the focus rests one more.
  focusRest_ = 2;
  Refresh();
}

void ControlsPanel::Listen() {
  // End resets waiting_, which leaves this reference dangling, so `wait` must not be used after a
  // call to End.
  Wait& wait = *waiting_;
  if (!wait.armed) {
    wait.armed = true;
    return;
  }
  const Key key = Input::FirstKeyDown();
  // Escape is tested before the kind of wait, so it also cancels a wait for a pad button and never
  // reaches SetKey.
  if (key == Key::Escape) {
    End("");
    return;
  }
  ControlBindings& bindings = ControlBindings::Of(world());
  if (!wait.pad && key != Key::None) {
    // A refused key ends the wait as well; the player has to press the rebind button again to try
    // another.
    End(bindings.SetKey(wait.action, key) ? "" : "KeyTaken");
  } else if (wait.pad) {
    const PadButton button = Input::FirstPadButtonDown();
    if (button != PadButton::None) End(bindings.SetPad(wait.action, button) ? "" : "KeyTaken");
  }
}

void ControlsPanel::Refresh() {
  const ControlBindings& bindings = ControlBindings::Of(world());
  for (int i = 0; i < kActions; ++i) {
    const auto action = static_cast<GameAction>(i);
    const bool keyWait = waiting_ && waiting_->action == action && !waiting_->pad;
    const bool padWait = waiting_ && waiting_->action == action && waiting_->pad;
    const ActionBinding& b = bindings.Binding(action);
    // A scene may have fewer labels than there are actions; the extra actions are skipped.
    if (i < static_cast<int>(settings._TxtKeys.size())) {
      Write(settings._TxtKeys[i].Get(), keyWait ? GameLanguage::getText("PressKey") : KeyName(b.key));
    }
    if (i < static_cast<int>(settings._TxtPads.size())) {
      Write(settings._TxtPads[i].Get(), padWait ? GameLanguage::getText("PressButton") : PadText(b));
    }
  }
  // The prompt of an open wait takes precedence over the last result. An empty hint clears the
  // label without looking up a text.
  const char* hint = waiting_ ? "RebindHint" : hint_;
  Write(settings._TxtHint.Get(), *hint != '\0' ? GameLanguage::getText(hint) : std::string());
}

}  // namespace bf
