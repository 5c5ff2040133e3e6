/*
 * Builds a small text box from code and removes it after a fixed span of real time. Show finds the
 * world's notice through its service entry or creates one, whose Awake offers the service and
 * builds canvas, backdrop and label. Update then compares the clock with the last Restart, and
 * OnDestroy withdraws the service so that a later Show builds a new notice.
 */
#include "services/NoVideoNotice.h"

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<NoVideoNotice>("NoVideoNotice").Register();

constexpr int kAboveTheScreens = 1500;  // over the menus, under the advert overlay
constexpr float kFontSize = 34.0f;
const Vec2 kBox{720.0f, 84.0f};
const Color kBackdrop{0.07f, 0.09f, 0.14f, 0.85f};
}  // namespace

NoVideoNotice& NoVideoNotice::Show(World& world) {
  NoVideoNotice* notice = world.GetService<NoVideoNotice>();
  if (notice == nullptr) notice = world.CreateGameObject("NoVideoNotice")->AddComponent<NoVideoNotice>();
  // Needed for a new notice too: shownAt_ starts at 0, so in a world already running for 60 s the
  // first Update would remove it at once.
  notice->Restart();
  return *notice;
}

void NoVideoNotice::Awake() {
  world().ProvideService<NoVideoNotice>(this);
  gameObject().AddComponent<RectTransform>();
  gameObject().AddComponent<Canvas>()->sortingOrder = kAboveTheScreens;
  GameObject* box = world().CreateGameObject("Box", &transform());
  auto* rect = box->AddComponent<RectTransform>();
  rect->SetAnchors(Vec2(0.5f, 0.5f));
  rect->SetSizeDelta(kBox);
  box->AddComponent<Picture>()->SetColor(kBackdrop);
  GameObject* text = world().CreateGameObject("Text", &box->transform());
  auto* textRect = text->AddComponent<RectTransform>();
  textRect->SetAnchors(Vec2(0.5f, 0.5f));
  textRect->SetSizeDelta(kBox);
  auto* label = text->AddComponent<Label>();
  label->alignment_ = TextAlignment::Center;
  label->fontSize_ = kFontSize;
  // The text is looked up once, while the notice is built, so a language change shows only in the
  // next notice.
  label->SetText(GameLanguage::getText(kTextId));
  label_ = label;
}

void NoVideoNotice::OnDestroy() { world().WithdrawService<NoVideoNotice>(this); }

void NoVideoNotice::Restart() { shownAt_ = world().time().unscaledTime; }

void NoVideoNotice::Update() {
  if (world().time().unscaledTime - shownAt_ >= kSeconds) world().Destroy(&gameObject());
}

}  // namespace bf
