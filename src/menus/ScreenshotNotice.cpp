/*
 * Shows a notice when a screenshot is reported and hides it again after _Seconds. shownFor_ is
 * both clock and state: OnScreenshot sets it to 0, Update counts it up, and a negative value means
 * hidden and stops the counting. Awake offers the component as listener and hides the node, which
 * matches the starting value of -1.
 */
#include "menus/ScreenshotNotice.h"

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"

namespace bf {

namespace {
using S = ScreenshotNotice::Settings;
const bool kRegistered = ComponentRegistrar<ScreenshotNotice>("ScreenshotNotice")
                             .Field("_Notice", &ScreenshotNotice::settings, &S::_Notice)
                             .Field("_TxtNotice", &ScreenshotNotice::settings, &S::_TxtNotice)
                             .Field("_Seconds", &ScreenshotNotice::settings, &S::_Seconds)
                             .Register();
}  // namespace

void ScreenshotNotice::Awake() {
  world().ProvideService<ScreenshotListener>(this);
  if (GameObject* notice = settings._Notice.Get()) notice->SetActive(false);
}

void ScreenshotNotice::OnDestroy() { world().WithdrawService<ScreenshotListener>(this); }

// An empty file means the screenshot could not be saved. A new screenshot while the notice shows
// replaces the text and starts the time again from 0.
void ScreenshotNotice::OnScreenshot(const std::optional<std::filesystem::path>& file) {
  if (Label* text = settings._TxtNotice.Get()) {
    text->SetText(file ? GameLanguage::getText("ScreenshotSaved") + ": " + file->filename().string()
                       : GameLanguage::getText("ScreenshotFailed"));
  }
  if (GameObject* notice = settings._Notice.Get()) notice->SetActive(true);
  shownFor_ = 0.0f;
}

void ScreenshotNotice::Update() {
  if (shownFor_ < 0.0f) return;
  shownFor_ += Time::unscaledDeltaTime();
  if (shownFor_ < settings._Seconds) return;
  shownFor_ = -1.0f;
  if (GameObject* notice = settings._Notice.Get()) notice->SetActive(false);
}

}  // namespace bf
