/*
 * Lets keys and pad buttons move a focus between buttons and press the focused one. Update reads
 * the input and changes two pieces of state: the focused button, and whether the keyboard is in
 * use. LateUpdate then shows, hides and places the ring from those two. The candidates are
 * gathered afresh for each move, and both Next and Move go through EnsureFocus first, so neither
 * starts from a button that has gone or is covered. Positions are compared in screen pixels, so
 * buttons of different canvases can be mixed.
 */
#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace bf {

namespace {

const bool kRegistered =
    ComponentRegistrar<KeyboardFocus>("KeyboardFocus").Field("ring", &KeyboardFocus::ring).Register();

// Buttons whose centres are this close in height (screen pixels) share a row.
constexpr float kRowTolerance = 24.0f;
// An arrow prefers buttons straight ahead: sideways distance counts this much more.
constexpr float kSidewaysWeight = 2.0f;
// Extra room around the focused button's rectangle, in canvas units.
constexpr float kRingPadding = 6.0f;

struct ScreenBox {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 centre() const { return (min + max) * 0.5f; }
};

// Maps two opposite corners to the screen, then sorts them with min and max in case a negative
// scale swaps them. A button without a rectangle or a canvas has no box and cannot be a candidate.
std::optional<ScreenBox> BoxOnScreen(const Button& button) {
  const auto* rect = button.GetComponent<RectTransform>();
  const Canvas* canvas = button.GetComponentInParent<Canvas>();
  if (rect == nullptr || canvas == nullptr) return std::nullopt;
  const Rect local = rect->rect();
  const Vec2 a = canvas->LocalToScreen(button.transform(), local.min);
  const Vec2 b = canvas->LocalToScreen(button.transform(), local.max());
  return ScreenBox{glm::min(a, b), glm::max(a, b)};
}

Vec2 CentreOf(const Button& button) {
  const auto box = BoxOnScreen(button);
  return box ? box->centre() : Vec2(0.0f);
}

bool Usable(const Button* button) { return button && button->interactable_ && button->isActiveAndEnabled(); }

}  // namespace

std::vector<Button*> KeyboardFocus::Candidates() const {
  UISystem& ui = UISystem::Of(world());
  std::vector<Button*> out;
  for (Button* button : world().FindObjectsOfType<Button>()) {
    if (!Usable(button)) continue;
    const auto box = BoxOnScreen(*button);
    if (!box) continue;
    // Reachable when a tap on its centre would land on it.
    const auto hits = ui.RaycastAll(box->centre());
    // The first hit may be a label or picture inside the button, so its nearest Button up the tree
    // is what gets compared.
    if (!hits.empty() && hits.front()->GetComponentInParent<Button>() == button) out.push_back(button);
  }
  std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
    const Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
    if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return out;
}

bool KeyboardFocus::ringShown() const {
  const RectTransform* mark = ring.Get();
  return mark && mark->gameObject().activeSelf();
}

// This also marks the keyboard as in use when the button is null; the ring stays hidden then,
// because LateUpdate needs a usable button.
void KeyboardFocus::Focus(Button* button) {
  focused_ = button;
  keyboardInUse_ = true;
}

bool KeyboardFocus::EnsureFocus(const std::vector<Button*>& candidates) {
  const Button* current = focused_.Get();
  // A focused button that is no longer a candidate is replaced by the first one, or by none when
  // the list is empty.
  if (current && std::find(candidates.begin(), candidates.end(), current) != candidates.end()) return false;
  Focus(candidates.empty() ? nullptr : candidates.front());
  return true;
}

void KeyboardFocus::Next() {
  const auto candidates = Candidates();
  // A key that had to place the focus does no more, so the first Tab lands on the first button and
  // does not skip to the second.
  if (EnsureFocus(candidates) || candidates.empty()) return;
  auto it = std::find(candidates.begin(), candidates.end(), focused_.Get());
  Focus(++it == candidates.end() ? candidates.front() : *it);
}

void KeyboardFocus::Move(Vec2 direction) {
  const auto candidates = Candidates();
  if (EnsureFocus(candidates)) return;
  // EnsureFocus returned false, so the focused button exists and is in the list.
  const Vec2 from = CentreOf(*focused_.Get());
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* button : candidates) {
    const Vec2 offset = CentreOf(*button) - from;
    const float ahead = glm::dot(offset, direction);
    // This drops buttons behind or level, and the focused button itself, whose offset is zero.
    if (ahead <= 1.0f) continue;
    // For a unit direction the cross product is the distance off the line. Going right, a button
    // at (100, 0) scores 100 and one at (60, 30) scores 60 + 2 * 30 = 120, so the farther one
    // straight ahead wins.
    const float sideways = std::fabs(offset.x * direction.y - offset.y * direction.x);
    const float score = ahead + kSidewaysWeight * sideways;
    if (best == nullptr || score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  // Focusing the same button again still matters: it brings the ring back after a pointer press
  // hid it.
  Focus(best ? best : focused_.Get());
}

void KeyboardFocus::PressFocused() {
  Button* button = focused_.Get();
  if (!Usable(button)) return;
  // Listeners run by Press or Release may destroy the button, so the reference is tested before
  // each later step.
  const Ref<Button> keep(button);
  button->Press();
  if (keep) keep->Release();
  if (keep) keep->Click();
}

void KeyboardFocus::Update() {
  // This comes before the keys are read, so a key pressed in the same frame can show the focus
  // again.
  if (Input::GetMouseButtonDown(0)) keyboardInUse_ = false;
  if (Input::GetKeyDown(Key::Tab)) Next();
  const auto pressed = [](Key key, PadButton pad, PadButton stick) {
    return Input::GetKeyDown(key) || Input::GetPadButtonDown(pad) || Input::GetPadButtonDown(stick);
  };
  if (pressed(Key::LeftArrow, PadButton::DPadLeft, PadButton::StickLeft)) Move({-1.0f, 0.0f});
  if (pressed(Key::RightArrow, PadButton::DPadRight, PadButton::StickRight)) Move({1.0f, 0.0f});
  if (pressed(Key::UpArrow, PadButton::DPadUp, PadButton::StickUp)) Move({0.0f, 1.0f});
  if (pressed(Key::DownArrow, PadButton::DPadDown, PadButton::StickDown)) Move({0.0f, -1.0f});
  // A pad's A presses the focused button only once the focus shows: before
  // that, A is the run's force button and must not click whatever is first.
  if (Input::GetPadButtonDown(PadButton::A) && keyboardInUse_ && Usable(focused_.Get())) PressFocused();
  if (Input::GetKeyDown(Key::Return)) {
    if (keyboardInUse_ && Usable(focused_.Get())) {
      PressFocused();
    } else {
      // With the focus hidden, Enter clicks nothing. It brings the focus back, one button on from
      // the remembered one if that is still a candidate.
      Next();
    }
  }
}

void KeyboardFocus::LateUpdate() {
  RectTransform* mark = ring.Get();
  if (mark == nullptr) return;
  const Button* button = focused_.Get();
  // The box is empty when the keyboard is not in use or the button cannot be used, and that is
  // what hides the ring below.
  const auto box = keyboardInUse_ && Usable(button) ? BoxOnScreen(*button) : std::nullopt;
  const Canvas* canvas = mark->GetComponentInParent<Canvas>();
  mark->gameObject().SetActive(box.has_value() && canvas != nullptr);
  if (!box || canvas == nullptr) return;
  // The ring's canvas may differ from the button's, with its own scale, so the box goes through
  // screen pixels.
  const Vec2 lo = canvas->ScreenToCanvas(box->min), hi = canvas->ScreenToCanvas(box->max);
  const Transform* parent = mark->transform().parent();
  const Vec3 centre = canvas->transform().TransformPoint(Vec3((lo + hi) * 0.5f, 0.0f));
  // With the anchors at one point the size delta is the ring's whole size, and with the pivot in
  // the middle its position is its centre.
  mark->SetAnchors({0.5f, 0.5f});
  mark->SetPivot({0.5f, 0.5f});
  // The padding is added on both sides: a 200x60 box gets a 212x72 ring.
  mark->SetSizeDelta(hi - lo + Vec2(2.0f * kRingPadding));
  // The ring's parent need not be the canvas itself, so the centre goes through world space into
  // the parent's space.
  mark->transform().SetLocalPosition(parent ? parent->InverseTransformPoint(centre) : centre);
}

}  // namespace bf
