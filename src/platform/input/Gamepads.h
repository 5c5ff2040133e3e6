#pragma once
// Gamepads through SDL's game controller API: pads plugged in before or
// while the game runs are opened, pulled ones closed (hot-plugging), and
// their buttons, triggers and left stick become PadButton events of the
// input queue. The window feeds it every SDL event.
#include <SDL2/SDL_events.h>

#include <bitset>
#include <map>
#include <optional>

#include "platform/input/PadButton.h"

struct _SDL_GameController;

namespace bf {

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a pad's.
  bool Handle(const SDL_Event& event);
  int connected() const;
  // SDL's button for one of ours; none for the trigger and stick directions (axes there).
  static std::optional<Uint8> SdlButtonOf(PadButton button);

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;  // none for events of a pad never opened (pushed ones)
    std::bitset<static_cast<std::size_t>(PadButton::Count)> held;
    bool leftTrigger = false, rightTrigger = false;
    int stickX = 0, stickY = 0;
  };
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  static void Set(Pad& pad, PadButton button, bool held);
  static void Axis(Pad& pad, Uint8 axis, Sint16 value);

  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace bf
