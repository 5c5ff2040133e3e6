/*
 * Translates SDL controller events into queued PadButton presses and releases. Handle routes each
 * event: device events open or close a pad, while button and axis events go through Set, which
 * queues a change only when the pad's remembered state differs. Pads are kept by SDL's instance
 * id, and each remembers its own held buttons so that Close can release them.
 */
#include "platform/input/Gamepads.h"

#include <SDL2/SDL.h>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace bf {

namespace {

// Axis values past which a trigger or the stick counts as pressed, and below
// which it counts as let go again; the gap keeps a resting thumb from
// flickering between the two.
constexpr int kTriggerPress = 16000, kTriggerRelease = 8000;
constexpr int kStickPress = 20000, kStickRelease = 12000;
// Buttons without a counterpart become None, which Set ignores.
PadButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    default: return PadButton::None;
  }
}

// Crossing into "pressed" needs `press`, back out needs to fall under `release`.
bool Past(int value, bool wasHeld, int press, int release) { return wasHeld ? value > release : value > press; }

}  // namespace

// Searches ButtonOf backwards, so the mapping is written down in one place only.
std::optional<Uint8> Gamepads::SdlButtonOf(PadButton button) {
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    if (ButtonOf(static_cast<Uint8>(b)) == button) return static_cast<Uint8>(b);
  }
  return std::nullopt;
}

Gamepads::Gamepads() {
  // On failure started_ stays false, and the destructor does not shut down a subsystem that never
  // started.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::Warn("gamepads unavailable: {}", SDL_GetError());
    return;
  }
  started_ = true;
}

Gamepads::~Gamepads() {
  // Handles must be closed while the controller subsystem is still running, so this comes before
  // SDL_QuitSubSystem.
  for (auto& [id, pad] : pads_) {
    if (pad.controller != nullptr) SDL_GameControllerClose(pad.controller);
  }
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::connected() const {
  int n = 0;
  // Entries created by events alone have no controller and are not counted.
  for (const auto& [id, pad] : pads_) n += pad.controller != nullptr ? 1 : 0;
  return n;
}

void Gamepads::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    log::Warn("gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  // The device index is only a position in SDL's current list and can shift as pads come and go.
  // The instance id stays with the pad while it is connected and is what later events carry.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = pads_[id];
  // SDL counts opens of the same device, so closing the extra one leaves the stored handle valid.
  if (pad.controller != nullptr) {
    // Reported twice (plugged in while starting): one handle is enough.
    SDL_GameControllerClose(controller);
    return;
  }
  pad.controller = controller;
  InputQueue::PadConnected(true);
  const char* name = SDL_GameControllerName(controller);
  log::Info("gamepad connected: {}", name != nullptr ? name : "unnamed pad");
}

void Gamepads::Close(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  Pad& pad = it->second;
  // A pulled pad sends no releases that could be relied on, so its held buttons are released here,
  // before the disconnection is queued; otherwise they would stay down while another pad remains
  // connected.
  for (std::size_t b = 0; b < pad.held.size(); ++b) {
    if (pad.held[b]) InputQueue::PadUp(static_cast<PadButton>(b));
  }
  if (pad.controller != nullptr) {
    SDL_GameControllerClose(pad.controller);
    InputQueue::PadConnected(false);
    log::Info("gamepad disconnected");
  }
  pads_.erase(it);
}

void Gamepads::Set(Pad& pad, PadButton button, bool held) {
  const auto index = static_cast<std::size_t>(button);
  // Dropping repeats matters because the input state counts holders per button: a second PadDown
  // from one pad would need a second PadUp.
  if (button == PadButton::None || pad.held[index] == held) return;
  pad.held[index] = held;
  if (held) {
    InputQueue::PadDown(button);
  } else {
    InputQueue::PadUp(button);
  }
}

void Gamepads::Axis(Pad& pad, Uint8 axis, Sint16 value) {
  const auto held = [&pad](PadButton b) { return pad.held[static_cast<std::size_t>(b)]; };
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Both triggers share one button, held while either is past its threshold. With both pulled,
      // letting the left fall to 5000 keeps Trigger held until the right is released too.
      pad.leftTrigger = Past(value, pad.leftTrigger, kTriggerPress, kTriggerRelease);
      Set(pad, PadButton::Trigger, pad.leftTrigger || pad.rightTrigger);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      pad.rightTrigger = Past(value, pad.rightTrigger, kTriggerPress, kTriggerRelease);
      Set(pad, PadButton::Trigger, pad.leftTrigger || pad.rightTrigger);
      break;
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Each event updates both directions. At 21000 right is pressed, at 15000 it stays held, and
      // at 11000 it is released. A jump from 21000 to -21000 releases right and presses left in
      // one go.
      Set(pad, PadButton::StickRight, Past(value, held(PadButton::StickRight), kStickPress, kStickRelease));
      // The value is promoted to int before negation, so -32768 becomes 32768 without overflow.
      Set(pad, PadButton::StickLeft, Past(-value, held(PadButton::StickLeft), kStickPress, kStickRelease));
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's y grows downwards.
      Set(pad, PadButton::StickDown, Past(value, held(PadButton::StickDown), kStickPress, kStickRelease));
      Set(pad, PadButton::StickUp, Past(-value, held(PadButton::StickUp), kStickPress, kStickRelease));
      break;
    default:
      break;
  }
}

bool Gamepads::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for the others handled here it is an instance
      // id.
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // operator[] creates an entry for an unknown id, so events work for a pad that was never
      // opened.
      Set(pads_[e.cbutton.which], ButtonOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Axis(pads_[e.caxis.which], e.caxis.axis, e.caxis.value);
      return true;
    default:
      return false;
  }
}

}  // namespace bf
