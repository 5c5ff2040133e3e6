/*
 * Loads the key and pad buttons of each action from the settings store once, answers input queries
 * from that table in memory and writes changed actions back. Held, Pressed and Released collect
 * the state of an action's three inputs through SourcesOf and merge it, so several inputs behave
 * as one button. SetKey and SetPad hand the input they displace to the action that had the
 * requested one, and store both actions.
 */
#include "game/ControlBindings.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/settings/SettingsStore.h"

namespace bf {

namespace {

// Count is the last enumerator, so its value is the number of real actions, 3. A new action must
// go before it to be loaded, searched and reset.
constexpr std::size_t kActions = static_cast<std::size_t>(GameAction::Count);

std::size_t IndexOf(GameAction action) { return static_cast<std::size_t>(action); }

std::string KeySlot(GameAction action) { return "Key" + std::string(ControlBindings::Name(action)); }
std::string PadSlot(GameAction action) { return "Pad" + std::string(ControlBindings::Name(action)); }
std::string AltSlot(GameAction action) { return PadSlot(action) + "2"; }

template <class T, class Parse>
T Read(SettingsStore& store, const std::string& slot, T fallback, Parse parse) {
  // A missing slot gives the default silently, while a name that does not parse also logs a
  // warning. Neither case writes to the store.
  if (!store.HasKey(slot)) return fallback;
  const std::string name = store.GetString(slot);
  if (const auto parsed = parse(name)) return *parsed;
  log::Warn("binding {} = '{}' is no key or button; the default stays", slot, name);
  return fallback;
}

// A source's part of an action's state this frame.
struct Source {
  bool down, up, held;
};

}  // namespace

ControlBindings::ControlBindings(SettingsStore& store) : store_(store) {
  for (std::size_t i = 0; i < kActions; ++i) {
    const auto action = static_cast<GameAction>(i);
    const ActionBinding fallback = Default(action);
    ActionBinding& b = bindings_[i];
    b.key = Read(store, KeySlot(action), fallback.key, [](const std::string& n) { return KeyNamed(n); });
    b.pad = Read(store, PadSlot(action), fallback.pad, [](const std::string& n) { return PadButtonNamed(n); });
    b.padAlt = Read(store, AltSlot(action), fallback.padAlt, [](const std::string& n) { return PadButtonNamed(n); });
  }
}

ControlBindings& ControlBindings::Of(World& world) {
  if (auto* bindings = world.GetService<ControlBindings>()) return *bindings;
  return *world.SetService(std::make_unique<ControlBindings>(SettingsStore::Of(world)));
}

ActionBinding ControlBindings::Default(GameAction action) {
  switch (action) {
    case GameAction::Force: return {Key::Space, PadButton::A, PadButton::Trigger};
    case GameAction::Eject: return {Key::J, PadButton::B, PadButton::None};
    case GameAction::Pause: return {Key::P, PadButton::Start, PadButton::None};
    case GameAction::Count: break;
  }
  return {};
}

std::string_view ControlBindings::Name(GameAction action) {
  switch (action) {
    case GameAction::Force: return "Force";
    case GameAction::Eject: return "Eject";
    case GameAction::Pause: return "Pause";
    case GameAction::Count: break;
  }
  return "None";
}

const ActionBinding& ControlBindings::Binding(GameAction action) const { return bindings_[IndexOf(action)]; }

// Writes all three slots whichever of them changed, so the binding in memory must be final before
// the call.
void ControlBindings::Store(GameAction action) {
  const ActionBinding& b = Binding(action);
  store_.SetString(KeySlot(action), KeyName(b.key));
  store_.SetString(PadSlot(action), PadButtonName(b.pad));
  store_.SetString(AltSlot(action), PadButtonName(b.padAlt));
}

bool ControlBindings::Reserved(Key key) {
  switch (key) {
    case Key::Escape: case Key::Return: case Key::Tab:
    case Key::LeftArrow: case Key::RightArrow: case Key::UpArrow: case Key::DownArrow:
    case Key::A: case Key::B: case Key::C: case Key::S: case Key::U:
    case Key::F11: case Key::F12:
      return true;
    default:
      return false;
  }
}

bool ControlBindings::SetKey(GameAction action, Key key) {
  ActionBinding& mine = bindings_[IndexOf(action)];
  if (key == Key::None || key == Key::Count || Reserved(key)) return false;
  if (mine.key == key) return true;
  // mine.key still holds the old key here, which is what the other action receives; assigning the
  // new one before the loop would leave both on the same key. From the defaults, SetKey(Eject,
  // Space) leaves Force on J and Eject on Space.
  for (std::size_t i = 0; i < kActions; ++i) {
    if (i != IndexOf(action) && bindings_[i].key == key) {
      bindings_[i].key = mine.key;
      Store(static_cast<GameAction>(i));
    }
  }
  mine.key = key;
  Store(action);
  return true;
}

bool ControlBindings::SetPad(GameAction action, PadButton button) {
  ActionBinding& mine = bindings_[IndexOf(action)];
  if (button == PadButton::None || button == PadButton::Count) return false;
  if (mine.pad == button) return true;
  const PadButton old = mine.pad;
  if (mine.padAlt == button) {
    // Its own second button becomes its first: the two change places.
    mine.padAlt = old;
  }
  // An action that has the requested button in either place receives the old first button in that
  // same place. From the defaults, SetPad(Eject, Trigger) turns Force's Trigger into B, leaving
  // Force on A and B.
  for (std::size_t i = 0; i < kActions; ++i) {
    if (i == IndexOf(action)) continue;
    ActionBinding& other = bindings_[i];
    if (other.pad != button && other.padAlt != button) continue;
    (other.pad == button ? other.pad : other.padAlt) = old;
    // Should the exchange give the other action the same button twice, its second place is
    // emptied.
    if (other.padAlt == other.pad) other.padAlt = PadButton::None;
    Store(static_cast<GameAction>(i));
  }
  mine.pad = button;
  Store(action);
  return true;
}

void ControlBindings::ResetAll() {
  // The defaults are written into the slots, replacing the stored choices rather than removing
  // them.
  for (std::size_t i = 0; i < kActions; ++i) {
    bindings_[i] = Default(static_cast<GameAction>(i));
    Store(static_cast<GameAction>(i));
  }
}

namespace {

std::array<Source, 3> SourcesOf(const ActionBinding& b) {
  const auto pad = [](PadButton button) {
    // An unbound place counts as idle, without asking Input about None.
    if (button == PadButton::None) return Source{false, false, false};
    return Source{Input::GetPadButtonDown(button), Input::GetPadButtonUp(button), Input::GetPadButton(button)};
  };
  const Source key = b.key == Key::None ? Source{false, false, false}
                                        : Source{Input::GetKeyDown(b.key), Input::GetKeyUp(b.key), Input::GetKey(b.key)};
  return {key, pad(b.pad), pad(b.padAlt)};
}

}  // namespace

bool ControlBindings::Held(GameAction action) const {
  for (const Source& s : SourcesOf(Binding(action))) {
    if (s.held) return true;
  }
  return false;
}

bool ControlBindings::Pressed(GameAction action) const {
  bool anyDown = false;
  // With Space held for some frames and A then pressed, the key is held but not down, so the
  // second press returns false. down is tested first because an input going down this frame may
  // count as held too.
  for (const Source& s : SourcesOf(Binding(action))) {
    if (s.down) {
      anyDown = true;
    } else if (s.held) {
      return false;  // held already by another of its inputs
    }
  }
  return anyDown;
}

bool ControlBindings::Released(GameAction action) const {
  bool anyUp = false;
  for (const Source& s : SourcesOf(Binding(action))) {
    // Letting go of Space while A is held returns false; the release is reported when A comes up.
    if (s.held) return false;  // another of its inputs still holds it
    anyUp = anyUp || s.up;
  }
  return anyUp;
}

}  // namespace bf
