#include "menus/ReplayBar.h"

#include <fmt/format.h>

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Label.h"

namespace bf {

namespace {
using S = ReplayBar::Settings;
const bool kRegistered = ComponentRegistrar<ReplayBar>("ReplayBar")
                             .Field("_PnlReplay", &ReplayBar::settings, &S::_PnlReplay)
                             .Field("_TxtState", &ReplayBar::settings, &S::_TxtState)
                             .Field("_TxtTime", &ReplayBar::settings, &S::_TxtTime)
                             .Field("_TxtKeys", &ReplayBar::settings, &S::_TxtKeys)
                             .Register();

void Write(const Ref<Label>& label, const std::string& text) {
  if (Label* shown = label.Get(); shown && shown->text() != text) shown->SetText(text);
}
}  // namespace

std::string ReplayBar::SpeedText(float speed) { return fmt::format("{:g}x", speed); }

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

void ReplayBar::Present(const ReplayBarView& view) {
  if (GameObject* panel = settings._PnlReplay.Get(); panel && !panel->activeSelf()) panel->SetActive(true);
  Write(settings._TxtState, StateText(view));
  Write(settings._TxtTime, TimeText(view));
  Write(settings._TxtKeys, GameLanguage::getText("ReplayKeys"));
}

}  // namespace bf
