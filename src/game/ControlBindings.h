#pragma once
// What the player's keys and pad buttons do in a run, rebindable on the
// controls panel. Each action has one key and up to two pad buttons (the
// force bar answers the A button and either trigger). Binding a key or pad
// button another action had swaps the two, so no input ever does two things.
// Stored in the save under "Key<Action>", "Pad<Action>", "Pad<Action>2" as
// key and button names ("Space", "A", "Trigger"); a missing or unknown name
// keeps the default.
//
// A service of the world (made on first use from its save); it alone writes
// those keys, so it reads them once.
#include <array>
#include <string_view>

#include "platform/input/Key.h"
#include "platform/input/PadButton.h"

namespace bf {

class SettingsStore;
class World;

enum class GameAction { Force, Eject, Pause, Count };

struct ActionBinding {
  Key key = Key::None;
  PadButton pad = PadButton::None;
  PadButton padAlt = PadButton::None;
  bool operator==(const ActionBinding&) const = default;
};

class ControlBindings {
 public:
  explicit ControlBindings(SettingsStore& store);
  static ControlBindings& Of(World& world);

  static ActionBinding Default(GameAction action);
  // "Force", "Eject", "Pause": the action's part of its save keys and text ids.
  static std::string_view Name(GameAction action);

  // Keys with a fixed job elsewhere (menu keys, the run's and stick man's
  // toggles, full screen, screenshot), which no action may take.
  static bool Reserved(Key key);

  const ActionBinding& Binding(GameAction action) const;
  // False (nothing changes) for no key, a reserved key or no button.
  bool SetKey(GameAction action, Key key);
  bool SetPad(GameAction action, PadButton button);
  void ResetAll();

  // Held by any of its inputs; pressed when the first of them goes down;
  // released when the last of them comes up.
  bool Held(GameAction action) const;
  bool Pressed(GameAction action) const;
  bool Released(GameAction action) const;

 private:
  void Store(GameAction action);

  SettingsStore& store_;
  std::array<ActionBinding, static_cast<std::size_t>(GameAction::Count)> bindings_;
};

}  // namespace bf
