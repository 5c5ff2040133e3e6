/*
 * Turns a scripted pad press or release into an SDL controller event, or into a direct InputQueue
 * call when SDL's events are not initialised. Buttons with an SDL counterpart become button
 * events; the trigger and stick directions become axis motion. A value with neither form is
 * dropped silently.
 */
#include "platform/input/PadEvents.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"

namespace bf {

namespace {
// The instance id pushed events carry: no real pad has it.
constexpr SDL_JoystickID kPushedPad = 0x7ffffff0;
}  // namespace

void PushPadEvent(PadButton button, bool down) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    if (down) {
      InputQueue::PadDown(button);
    } else {
      InputQueue::PadUp(button);
    }
    return;
  }
  SDL_Event e{};
  if (const auto sdlButton = Gamepads::SdlButtonOf(button)) {
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kPushedPad;
    e.cbutton.button = *sdlButton;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  } else {
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPushedPad;
    // Full deflection is 32767, so StickLeft sends -32767 when pressed and 0 when released. SDL's
    // vertical axis grows downward, which makes StickUp the negative one.
    const Sint16 full = down ? SDL_JOYSTICK_AXIS_MAX : 0;
    switch (button) {
      case PadButton::Trigger: e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT; e.caxis.value = full; break;
      case PadButton::StickRight: e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX; e.caxis.value = full; break;
      case PadButton::StickLeft: e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX; e.caxis.value = static_cast<Sint16>(-full); break;
      case PadButton::StickDown: e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY; e.caxis.value = full; break;
      case PadButton::StickUp: e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY; e.caxis.value = static_cast<Sint16>(-full); break;
      default: return;
    }
  }
  // SDL copies the event, so a local is enough. Only a negative result is a failure; 0 means an
  // event filter dropped it.
  if (SDL_PushEvent(&e) < 0) log::Warn("pad event not queued: {}", SDL_GetError());
}

}  // namespace bf
