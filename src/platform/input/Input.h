#pragma once
// Pointer, touch and keyboard state of the current frame. The window host
// (or a test, or the headless simulator) queues events; the world's
// InputSystem moves them into the frame state at the start of each frame, so
// every component sees the same state for a whole frame.
//
// Gamepad buttons (PadButton.h) are those of every connected pad together:
// held while any pad holds it.
//
// Positions are screen pixels (Screen.h): origin bottom-left, y up. The mouse
// is pointer 0; while its left button is held it also counts as a touch
// (fingerId 0) when no finger is on the screen, so touch-driven code works
// with a mouse.
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/input/PadButton.h"

namespace bf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {
// Button 0 is the left (primary) button, 1 the right, 2 the middle.
bool GetMouseButtonDown(int button);  // pressed this frame
bool GetMouseButtonUp(int button);    // released this frame
bool GetMouseButton(int button);      // held
Vec2 mousePosition();
// Mouse wheel steps this frame, positive away from the player.
float mouseScrollDelta();
const std::vector<Touch>& touches();
int touchCount();
const Touch& GetTouch(int index);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
bool GetKey(Key key);
bool anyKeyDown();
bool GetPadButtonDown(PadButton button);
bool GetPadButtonUp(PadButton button);
bool GetPadButton(PadButton button);
// The first key or pad button pressed this frame, none when nothing was
// (the controls panel waits on these while it rebinds).
Key FirstKeyDown();
PadButton FirstPadButtonDown();
// Pads plugged in now.
int padCount();
}  // namespace Input

// Event queue for the window host, tests and the headless simulator. Events
// queued before a frame take effect in that frame; NextFrame() starts a new
// batch, so a press and its release can land in different frames.
namespace InputQueue {
void PointerMove(const Vec2& screen);
void PointerDown(const Vec2& screen, int button = 0);
void PointerUp(const Vec2& screen, int button = 0);
void FingerDown(int fingerId, const Vec2& screen);
void FingerMove(int fingerId, const Vec2& screen);
void FingerUp(int fingerId, const Vec2& screen);
void KeyDown(Key key);
void KeyUp(Key key);
void PadDown(PadButton button);
void PadUp(PadButton button);
// A pad was plugged in (true) or pulled out (false); pulling the last one out
// releases whatever it held.
void PadConnected(bool connected);
void Scroll(float steps);
// Window minimised or lost focus (true), restored (false): every component
// gets OnApplicationPause once per change.
void ApplicationPause(bool paused);
void NextFrame();
// Press this frame, release the next (a tap or click at one point).
void Tap(const Vec2& screen);
// Drops queued events and the frame state (between tests).
void Reset();
}  // namespace InputQueue

}  // namespace bf
