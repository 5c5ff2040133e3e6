/*
 * Turns a ReplayBarView into the bar's texts and button colours, and a point of the window into
 * the control under it. The caller passes the replay's state to Present, which also switches the
 * panel on; the view is not kept between calls, and nothing here switches the panel off. Buttons()
 * ties the controls to their scene objects, and both Present and ControlAt work from it.
 */
#include "menus/ReplayBar.h"

#include <fmt/format.h>

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UISystem.h"

namespace bf {

namespace {
using S = ReplayBar::Settings;
const bool kRegistered = ComponentRegistrar<ReplayBar>("ReplayBar")
                             .Field("_PnlReplay", &ReplayBar::settings, &S::_PnlReplay)
                             .Field("_TxtState", &ReplayBar::settings, &S::_TxtState)
                             .Field("_TxtTime", &ReplayBar::settings, &S::_TxtTime)
                             .Field("_TxtKeys", &ReplayBar::settings, &S::_TxtKeys)
                             .Field("_BtnSpeed1", &ReplayBar::settings, &S::_BtnSpeed1)
                             .Field("_BtnSpeedQuarter", &ReplayBar::settings, &S::_BtnSpeedQuarter)
                             .Field("_BtnSpeedTenth", &ReplayBar::settings, &S::_BtnSpeedTenth)
                             .Field("_BtnPause", &ReplayBar::settings, &S::_BtnPause)
                             .Field("_BtnStep", &ReplayBar::settings, &S::_BtnStep)
                             .Field("_BtnBack", &ReplayBar::settings, &S::_BtnBack)
                             .Field("_TxtPause", &ReplayBar::settings, &S::_TxtPause)
                             .Register();

// The chosen speed's button is gold, the others blue.
const Color kButton{0.24f, 0.56f, 0.9f, 1.0f};
const Color kChosen{1.0f, 0.84f, 0.29f, 1.0f};

// Sets a label only when its text differs, so presenting the same view again leaves the labels
// alone. An unset label is skipped.
void Write(const Ref<Label>& label, const std::string& text) {
  if (Label* shown = label.Get(); shown && shown->text() != text) shown->SetText(text);
}

void Tint(GameObject* button, const Color& color) {
  if (Picture* picture = button ? button->GetComponent<Picture>() : nullptr) picture->SetColor(color);
}
}  // namespace

std::string ReplayBar::SpeedText(float speed) { return fmt::format("{:g}x", speed); }

// Ended wins over paused, so the two never show together; free camera and starred are added to
// either. Paused and starred at 0.25 gives the title, "0.25x", the paused text and the starred
// text, two spaces apart.
std::string ReplayBar::StateText(const ReplayBarView& view) {
  std::string text = GameLanguage::getText("ReplayTitle") + "  " + SpeedText(view.speed);
  if (view.ended) {
    text += "  " + GameLanguage::getText("ReplayEnded");
  } else if (view.paused) {
    text += "  " + GameLanguage::getText("ReplayPaused");
  }
  if (view.freeCamera) text += "  " + GameLanguage::getText("ReplayFreeCamera");
  if (view.starred) text += "  " + GameLanguage::getText("ReplayStarred");
  return text;
}

std::string ReplayBar::TimeText(const ReplayBarView& view) {
  return fmt::format("{:.1f} / {:.1f} s", view.seconds, view.totalSeconds);
}

// The three speeds must stay first, from the fastest: Present uses the position in this array as
// the speed index. An unset button gives a null entry.
std::array<std::pair<ReplayControl, GameObject*>, 6> ReplayBar::Buttons() const {
  return {{{ReplayControl::Speed1, settings._BtnSpeed1.Get()},
           {ReplayControl::SpeedQuarter, settings._BtnSpeedQuarter.Get()},
           {ReplayControl::SpeedTenth, settings._BtnSpeedTenth.Get()},
           {ReplayControl::Pause, settings._BtnPause.Get()},
           {ReplayControl::Step, settings._BtnStep.Get()},
           {ReplayControl::Back, settings._BtnBack.Get()}}};
}

void ReplayBar::Present(const ReplayBarView& view) {
  if (GameObject* panel = settings._PnlReplay.Get(); panel && !panel->activeSelf()) panel->SetActive(true);
  Write(settings._TxtState, StateText(view));
  Write(settings._TxtTime, TimeText(view));
  Write(settings._TxtKeys, GameLanguage::getText("ReplayKeys"));
  // The caption names what a press would do, so a paused replay offers play.
  Write(settings._TxtPause, GameLanguage::getText(view.paused ? "ReplayPlay" : "ReplayPause"));
  const auto buttons = Buttons();
  // Tints only the first kSpeedButtons entries. With speedIndex 1 the SpeedQuarter button turns
  // gold and the other two blue.
  for (int i = 0; i < kSpeedButtons; ++i) {
    Tint(buttons[static_cast<std::size_t>(i)].second, i == view.speedIndex ? kChosen : kButton);
  }
}

ReplayControl ReplayBar::ControlAt(Vec2 screenPoint) {
  const auto buttons = Buttons();
  for (GameObject* hit : UISystem::Of(world()).RaycastAll(screenPoint)) {
    // The hit may be a child of a button, such as its caption, so the search climbs from the hit
    // through its parents. The first hit found to lie in a button decides. Unset buttons are null
    // and match nothing.
    for (Transform* at = &hit->transform(); at != nullptr; at = at->parent()) {
      for (const auto& [control, button] : buttons) {
        if (button == &at->gameObject()) return control;
      }
    }
  }
  return ReplayControl::None;
}

}  // namespace bf
