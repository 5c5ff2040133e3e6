/*
 * Owns the SDL window, its GL context and the gamepads, and turns SDL events into InputQueue
 * calls. Open builds these in steps, and the destructor undoes whatever was made. UpdateSize
 * refreshes the window size, drawable size, viewport and Screen size together; ToScreen relies on
 * them, so a size change must be followed by it before pointer positions are converted. The frame
 * loop calls PollEvents before drawing and Swap after it.
 */
#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Input.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {

// A variable that is set but empty counts as missing.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

// The offsets need Key's letters, digits and function keys to be consecutive and in SDL's order:
// SDLK_c is two past SDLK_a and so becomes Key::A + 2. Key::None makes PollEvents drop the key.
Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    default: return Key::None;
  }
}

// SDL numbers the middle button before the right one, while the game's input has right as 1 and
// middle as 2. Other buttons give -1, which PollEvents ignores.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL reads these attributes when the context is created and keeps them between calls, so each
// attempt sets all three again. Null means that the driver refused.
SDL_GLContext TryContext(SDL_Window* window, int profile, int major, int minor) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
  return SDL_GL_CreateContext(window);
}

}  // namespace

// The smaller ratio wins, so the whole picture fits. For 1920x1200 the ratios are 1.5 and 1.67,
// giving 1920x1080 at x 0, y 60. Sides are held to at least one pixel for tiny windows.
ViewportRect LetterBox(int drawableWidth, int drawableHeight) {
  const float scale = std::min(static_cast<float>(drawableWidth) / Screen::kDesignWidth,
                               static_cast<float>(drawableHeight) / Screen::kDesignHeight);
  ViewportRect r;
  r.width = std::max(1, static_cast<int>(std::lround(Screen::kDesignWidth * scale)));
  r.height = std::max(1, static_cast<int>(std::lround(Screen::kDesignHeight * scale)));
  r.x = (drawableWidth - r.width) / 2;
  r.y = (drawableHeight - r.height) / 2;
  return r;
}

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& whyNot) {
  if (!HasDisplay()) {
    whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    whyNot = std::string("video does not start: ") + SDL_GetError();
    return nullptr;
  }
  // Made only once SDL has started, because the destructor quits SDL. Each early return below
  // relies on that destructor for cleaning up.
  std::unique_ptr<Window> w(new Window());
  // Double buffering and colour depth must be set before the window is created, as SDL picks the
  // pixel format then.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kDesignWidth,
                                Screen::kDesignHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (w->window_ == nullptr) {
    whyNot = std::string("no window: ") + SDL_GetError();
    return nullptr;  // the destructor stops SDL again
  }
  w->context_ = TryContext(w->window_, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
  if (w->context_ == nullptr) {
    w->context_ = TryContext(w->window_, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    // Tells the host which kind of GL back-end to create.
    w->gles_ = w->context_ != nullptr;
  }
  if (w->context_ == nullptr) {
    whyNot = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  // This needs the context just created, which SDL has made current. If it is refused, vsync_ is
  // false and RunWindowFrames paces the frames with a delay.
  w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  w->gamepads_ = std::make_unique<Gamepads>();
  // Fills in the sizes and viewport before the first frame or event uses them.
  w->UpdateSize();
  log::Info("window: {}x{} pixels, {}, vsync {}", w->drawableWidth_, w->drawableHeight_,
            w->gles_ ? "OpenGL ES 3.0" : "OpenGL 3.3 core", w->vsync_ ? "on" : "off");
  return w;
}

// Order matters: the gamepads go while SDL still runs, and the context goes before its window. The
// null checks let a half-opened window be destroyed.
Window::~Window() {
  gamepads_.reset();
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // The game has one window: closing it ends SDL (and its session-bus link).
  SDL_Quit();
}

void Window::UpdateSize() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  // At least 1 on each side, because ToScreen divides by the window size.
  windowWidth_ = std::max(1, windowWidth_);
  windowHeight_ = std::max(1, windowHeight_);
  drawableWidth_ = std::max(1, drawableWidth_);
  drawableHeight_ = std::max(1, drawableHeight_);
  viewport_ = LetterBox(drawableWidth_, drawableHeight_);
  Screen::SetSize(viewport_.width, viewport_.height);
}

// Scales window points to pixels, flips y to grow upwards and moves the origin to the viewport's
// corner. With a 1280x800 window on 2560x1600 pixels, the viewport is 2560x1440 at y 80, so (640,
// 400) becomes (1280, 720), its centre. Points on the bars come out negative or beyond the screen
// size.
Vec2 Window::ToScreen(float windowX, float windowY) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  const float x = windowX * sx - static_cast<float>(viewport_.x);
  const float y = (static_cast<float>(drawableHeight_) - windowY * sy) - static_cast<float>(viewport_.y);
  return {x, y};
}

void Window::ToggleFullscreen() { SetFullscreen(!fullscreen_); }

void Window::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::Warn("full screen {} refused: {}", on ? "on" : "off", SDL_GetError());
    return;
  }
  // Set only after SDL agreed, so a refused switch leaves the old state and can be tried again.
  fullscreen_ = on;
  UpdateSize();
}

void Window::SetWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  int nowWidth = 0, nowHeight = 0;
  SDL_GetWindowSize(window_, &nowWidth, &nowHeight);
  // Asking for the current size does nothing, so a window the player has moved is not centred
  // again.
  if (!fullscreen_ && nowWidth == width && nowHeight == height) return;
  // While full screen SDL keeps the size for the window it goes back to.
  SDL_SetWindowSize(window_, width, height);
  if (!fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  UpdateSize();
}

// Drains the whole queue even after a quit event, so input queued behind it is still delivered;
// the closing is reported only at the end.
bool Window::PollEvents() {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // SDL sends this for resizes by the player and by the program alike.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            break;
          // Minimising may also take the focus away, so the same pause value can be sent twice in
          // a row.
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            InputQueue::ApplicationPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            InputQueue::ApplicationPause(false);
            break;
          default:
            break;
        }
        break;
      // Touches arrive as finger events; SDL's mouse copies of them are dropped.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          InputQueue::PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = ButtonOf(e.button.button);
        // Leaves the switch, not the loop, so later events are still read.
        if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
        const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          InputQueue::PointerDown(p, button);
        } else {
          InputQueue::PointerUp(p, button);
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
          // A flipped wheel reports the opposite sign; negating it makes -1 into 1, so both kinds
          // scroll alike.
          const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
          InputQueue::Scroll(static_cast<float>(steps));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so 0.5 across a 1280-wide window
        // is 640 before ToScreen.
        const Vec2 p = ToScreen(e.tfinger.x * static_cast<float>(windowWidth_), e.tfinger.y * static_cast<float>(windowHeight_));
        const int id = static_cast<int>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) InputQueue::FingerDown(id, p);
        if (e.type == SDL_FINGERMOTION) InputQueue::FingerMove(id, p);
        if (e.type == SDL_FINGERUP) InputQueue::FingerUp(id, p);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat of a held key is dropped, so one press queues one KeyDown.
        if (e.key.repeat != 0) break;
        const Key key = KeyOf(e.key.keysym.sym);
        if (key == Key::None) break;
        if (e.type == SDL_KEYDOWN) {
          InputQueue::KeyDown(key);
        } else {
          InputQueue::KeyUp(key);
        }
        break;
      }
      default:
        // Event types without a case above are offered to the gamepads.
        if (gamepads_) gamepads_->Handle(e);
        break;
    }
  }
  return open;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace bf
