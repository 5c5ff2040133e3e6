/*
 * Builds its own canvas and label under the component's object, then updates the text each frame
 * from a running average of the frame time. Awake makes the objects; the enable and disable hooks
 * only switch the canvas on and off.
 */
#include "services/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<FPSDisplay>("FPSDisplay").Register();

constexpr float kSmoothing = 0.1f;
constexpr float kFontShareOfHeight = 0.02f;
constexpr int kAboveEverything = 2000;  // over the advert overlay too
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void FPSDisplay::Awake() {
  // Waking the overlay also changes the game itself, by asking for 60 frames a second.
  Screen::SetTargetFrameRate(60);
  GameObject* canvasObject = world().CreateGameObject("FPSDisplay", &transform());
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>()->sortingOrder = kAboveEverything;
  GameObject* textObject = world().CreateGameObject("Text", &canvasObject->transform());
  auto* rect = textObject->AddComponent<RectTransform>();
  // Anchor and pivot are both the top left corner, so the offset below is a margin of 8 across and
  // 4 down.
  rect->SetAnchors(Vec2(0.0f, 1.0f));
  rect->SetPivot(Vec2(0.0f, 1.0f));
  rect->SetSizeDelta(Vec2(400.0f, 40.0f));
  rect->SetAnchoredPosition(Vec2(8.0f, -4.0f));
  auto* label = textObject->AddComponent<Label>();
  label->alignment_ = TextAlignment::UpperLeft;
  label->wrap_ = false;
  label->SetColor(kRed);
  canvas_ = canvasObject;
  label_ = label;
}

void FPSDisplay::OnEnable() { ShowText(true); }
void FPSDisplay::OnDisable() { ShowText(false); }

void FPSDisplay::ShowText(bool shown) {
  // The canvas may not exist yet or may be gone, and a state that already matches is left alone.
  if (GameObject* canvas = canvas_.Get(); canvas && canvas->activeSelf() != shown) canvas->SetActive(shown);
}

std::string FPSDisplay::Text(float smoothedSeconds) {
  // Guards the division below before the first frame is counted.
  if (smoothedSeconds <= 0.0f) return "0.0 ms (0 fps)";
  return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, 1.0f / smoothedSeconds);
}

void FPSDisplay::Update() {
  // Each frame closes a tenth of the gap. Starting at 0 with steady 16.7 ms frames, the first
  // shows 1.7 ms, and about 22 frames bring it to 90 % of the true value.
  smoothed_ += (Time::unscaledDeltaTime() - smoothed_) * kSmoothing;
  Label* label = label_.Get();
  if (!label) return;
  label->SetText(Text(smoothed_));
  const auto* canvasRect = canvas_ ? canvas_->GetComponent<RectTransform>() : nullptr;
  const float canvasHeight = canvasRect ? canvasRect->sizeDelta().y : static_cast<float>(Screen::kDesignHeight);
  // Recomputed each frame to follow a resize: a height of 1080 gives 21.6.
  label->fontSize_ = canvasHeight * kFontShareOfHeight;
}

}  // namespace bf
