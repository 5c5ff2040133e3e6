/*
 * Turns queued input events into the state that game code polls during a frame. InputQueue
 * functions append to the newest batch, InputFrame::Advance applies the oldest batch to one shared
 * State, and Input functions read the result. NextFrame opens another batch, which spreads a
 * scripted sequence over several frames. Presses and releases show until the next Advance or
 * ClearEdges, while held states carry over. There is no locking, so queueing, advancing and
 * reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>

#include "platform/input/InputFrame.h"

namespace bf {

namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kPadButtons = static_cast<int>(PadButton::Count);
// Cannot clash with a real finger 0, as the mouse touch is made only when the finger list is
// empty.
constexpr int kMouseFinger = 0;

struct Event {
  enum class Type { PointerMove, PointerDown, PointerUp, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, PadDown, PadUp, PadPlugged, Pause, Scroll };
  Type type;
  Vec2 position{0.0f};
  int id = 0;  // button or finger
  Key key = Key::None;
  bool flag = false;
  PadButton pad = PadButton::None;
};

struct State {
  // One batch per frame: the front is applied next, the back receives new events.
  std::deque<std::vector<Event>> batches;
  // `held` lasts from press to release; `down` and `up` mark changes within the current frame. The
  // key sets below work the same way.
  std::bitset<kMouseButtons> held, down, up;
  Vec2 mouse{0.0f};
  Vec2 mouseAtFrameStart{0.0f};
  float scroll = 0.0f;  // wheel steps this frame
  std::bitset<kKeys> keysHeld, keysDown, keysUp;
  // Held per button by how many pads; a button is down when the first pad presses it.
  std::array<int, kPadButtons> padHolders{};
  std::bitset<kPadButtons> padDown, padUp;
  Key firstKeyDown = Key::None;
  PadButton firstPadDown = PadButton::None;
  int pads = 0;
  // Fingers carried from frame to frame. The list below is rebuilt from it and may hold the
  // mouse's touch instead.
  std::vector<Touch> fingers;
  std::vector<Touch> touches;  // what Input::touches() shows
  std::optional<bool> pauseChange;
};

// A function-local static is built on first use, so other static initializers can already queue
// input.
State& S() {
  static State state;
  return state;
}

// Events wait here even when they arrive in the middle of a frame, so polled values do not change
// until Advance.
void Queue(Event e) {
  auto& batches = S().batches;
  if (batches.empty()) batches.emplace_back();
  batches.back().push_back(e);
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }
std::size_t PadIndex(PadButton button) { return static_cast<std::size_t>(button); }

Touch* FindFinger(int id) {
  for (Touch& t : S().fingers) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

void Apply(const Event& e) {
  State& s = S();
  switch (e.type) {
    case Event::Type::PointerMove:
      s.mouse = e.position;
      break;
    case Event::Type::PointerDown:
      s.mouse = e.position;
      // An unknown button still moves the mouse, but must not index the three-bit sets.
      if (ValidButton(e.id)) {
        s.held[e.id] = true;
        s.down[e.id] = true;
      }
      break;
    case Event::Type::PointerUp:
      s.mouse = e.position;
      if (ValidButton(e.id)) {
        s.held[e.id] = false;
        s.up[e.id] = true;
      }
      break;
    case Event::Type::FingerDown:
      // A second down for a finger already listed only moves it, which keeps ids unique.
      if (Touch* t = FindFinger(e.id)) {
        t->position = e.position;
      } else {
        s.fingers.push_back(Touch{e.id, e.position, Vec2(0.0f), TouchPhase::Began});
      }
      break;
    case Event::Type::FingerMove:
      if (Touch* t = FindFinger(e.id)) {
        // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10, not 6.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began outlasts moves in the same frame, so the reader does not miss the start of the
        // touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case Event::Type::FingerUp:
      if (Touch* t = FindFinger(e.id)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // The finger stays listed as Ended for this frame; the next Advance removes it.
        t->phase = TouchPhase::Ended;
      }
      break;
    case Event::Type::KeyDown:
      // A repeated KeyDown while the key is held, as from keyboard auto-repeat, does not count as
      // a new press.
      if (!s.keysHeld[KeyIndex(e.key)]) {
        s.keysDown[KeyIndex(e.key)] = true;
        if (s.firstKeyDown == Key::None) s.firstKeyDown = e.key;
      }
      s.keysHeld[KeyIndex(e.key)] = true;
      break;
    case Event::Type::KeyUp:
      s.keysHeld[KeyIndex(e.key)] = false;
      s.keysUp[KeyIndex(e.key)] = true;
      break;
    case Event::Type::PadDown: {
      int& holders = s.padHolders[PadIndex(e.pad)];
      // With two pads holding A, only the first press sets padDown and only the last release sets
      // padUp; the count goes 0, 1, 2, 1, 0.
      if (holders == 0) {
        s.padDown[PadIndex(e.pad)] = true;
        if (s.firstPadDown == PadButton::None) s.firstPadDown = e.pad;
      }
      ++holders;
      break;
    }
    case Event::Type::PadUp: {
      int& holders = s.padHolders[PadIndex(e.pad)];
      // A release with no holder is ignored, so the count cannot go below zero.
      if (holders > 0 && --holders == 0) s.padUp[PadIndex(e.pad)] = true;
      break;
    }
    case Event::Type::PadPlugged:
      s.pads = std::max(0, s.pads + (e.flag ? 1 : -1));
      // With no pad left nobody can hold a button, so leftover holders are cleared and reported as
      // released.
      if (s.pads == 0) {
        for (std::size_t i = 0; i < s.padHolders.size(); ++i) {
          if (s.padHolders[i] > 0) s.padUp[i] = true;
          s.padHolders[i] = 0;
        }
      }
      break;
    case Event::Type::Pause:
      // If several pause events share a frame, the last one wins.
      s.pauseChange = e.flag;
      break;
    case Event::Type::Scroll:
      s.scroll += e.position.y;
      break;
  }
}

// The mouse stands in for a finger while no real finger is down.
void RebuildTouches() {
  State& s = S();
  s.touches = s.fingers;
  if (!s.fingers.empty()) return;
  // `up` is included so that the touch is still there in the frame of its release.
  if (!s.held[0] && !s.down[0] && !s.up[0]) return;
  Touch t;
  t.fingerId = kMouseFinger;
  t.position = s.mouse;
  t.deltaPosition = s.mouse - s.mouseAtFrameStart;
  // A press takes precedence, so a button pressed and released within one frame shows as Began.
  if (s.down[0]) {
    t.phase = TouchPhase::Began;
  } else if (s.up[0]) {
    t.phase = TouchPhase::Ended;
  } else {
    t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  s.touches.push_back(t);
}

}  // namespace

namespace InputFrame {

void ClearEdges() {
  State& s = S();
  s.down.reset();
  s.up.reset();
  s.keysDown.reset();
  s.keysUp.reset();
  s.padDown.reset();
  s.padUp.reset();
  s.firstKeyDown = Key::None;
  s.firstPadDown = PadButton::None;
  s.scroll = 0.0f;
}

void Advance() {
  State& s = S();
  ClearEdges();
  // Taken before the batch is applied, so the mouse touch's delta covers this frame's movement
  // only.
  s.mouseAtFrameStart = s.mouse;
  // Ended fingers were visible for one frame and go before new events are applied, so a reused id
  // starts a fresh touch.
  std::erase_if(s.fingers, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.fingers) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  if (!s.batches.empty()) {
    // Only one batch is used per call; later ones wait for the following frames.
    for (const Event& e : s.batches.front()) Apply(e);
    s.batches.pop_front();
  }
  // Must come last, since it reads the fingers, buttons and mouse position the batch has just
  // changed.
  RebuildTouches();
}

// Reading clears the change, so each one is handed out once.
std::optional<bool> TakePauseChange() {
  std::optional<bool> change = S().pauseChange;
  S().pauseChange.reset();
  return change;
}

}  // namespace InputFrame

namespace Input {

bool GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
bool GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
Vec2 mousePosition() { return S().mouse; }
const std::vector<Touch>& touches() { return S().touches; }
int touchCount() { return static_cast<int>(S().touches.size()); }

const Touch& GetTouch(int index) {
  static const Touch kNone{};
  const auto& list = S().touches;
  // An index out of range yields a default Touch, so the returned reference is valid either way.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

float mouseScrollDelta() { return S().scroll; }
bool GetKeyDown(Key key) { return S().keysDown[KeyIndex(key)]; }
bool GetKeyUp(Key key) { return S().keysUp[KeyIndex(key)]; }
bool GetKey(Key key) { return S().keysHeld[KeyIndex(key)]; }
// Covers keys, mouse buttons and pad buttons.
bool anyKeyDown() { return S().keysDown.any() || S().down.any() || S().padDown.any(); }
bool GetPadButtonDown(PadButton button) { return S().padDown[PadIndex(button)]; }
bool GetPadButtonUp(PadButton button) { return S().padUp[PadIndex(button)]; }
bool GetPadButton(PadButton button) { return S().padHolders[PadIndex(button)] > 0; }
Key FirstKeyDown() { return S().firstKeyDown; }
PadButton FirstPadButtonDown() { return S().firstPadDown; }
int padCount() { return S().pads; }

}  // namespace Input

namespace InputQueue {

void PointerMove(const Vec2& screen) { Queue({Event::Type::PointerMove, screen}); }
void PointerDown(const Vec2& screen, int button) { Queue({Event::Type::PointerDown, screen, button}); }
void PointerUp(const Vec2& screen, int button) { Queue({Event::Type::PointerUp, screen, button}); }
void FingerDown(int fingerId, const Vec2& screen) { Queue({Event::Type::FingerDown, screen, fingerId}); }
void FingerMove(int fingerId, const Vec2& screen) { Queue({Event::Type::FingerMove, screen, fingerId}); }
void FingerUp(int fingerId, const Vec2& screen) { Queue({Event::Type::FingerUp, screen, fingerId}); }
void KeyDown(Key key) { Queue({Event::Type::KeyDown, Vec2(0.0f), 0, key}); }
void KeyUp(Key key) { Queue({Event::Type::KeyUp, Vec2(0.0f), 0, key}); }
void PadDown(PadButton button) {
  // Count is one past the end of the per-button arrays and None is no button, so neither may reach
  // Apply.
  if (button != PadButton::None && button != PadButton::Count) Queue({Event::Type::PadDown, Vec2(0.0f), 0, Key::None, false, button});
}
void PadUp(PadButton button) {
  if (button != PadButton::None && button != PadButton::Count) Queue({Event::Type::PadUp, Vec2(0.0f), 0, Key::None, false, button});
}
void PadConnected(bool connected) { Queue({Event::Type::PadPlugged, Vec2(0.0f), 0, Key::None, connected}); }
// The steps travel in the y of the event's position, where Apply adds them up.
void Scroll(float steps) { Queue({Event::Type::Scroll, Vec2(0.0f, steps)}); }
void ApplicationPause(bool paused) { Queue({Event::Type::Pause, Vec2(0.0f), 0, Key::None, paused}); }

void NextFrame() {
  auto& batches = S().batches;
  // With nothing queued, the frame being closed still needs its own empty batch; otherwise the
  // next events would land one frame early.
  if (batches.empty()) batches.emplace_back();
  batches.emplace_back();
}

void Tap(const Vec2& screen) {
  PointerDown(screen);
  NextFrame();
  // In a later batch than the press, so the game sees Began in one frame and Ended in the next.
  PointerUp(screen);
}

// Discards held buttons, fingers, the pad count and batches not yet applied, without reporting
// releases.
void Reset() { S() = State{}; }

}  // namespace InputQueue

}  // namespace bf
