/*
 * Click starts a routine that moves the fill by _amount per tick and turns round at both ends;
 * UnClick stops it and leaves the level standing for Value. SetValue alone writes fill_, so the
 * level and the picture's fill, scale and colour stay in step.
 */
#include "run/ForceBar.h"

#include <algorithm>

#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace bf {

namespace {
constexpr float kTick = 0.04f;
constexpr float kTickSeconds = 0.015f;

const bool kRegistered = ComponentRegistrar<ForceBar>("ForceBar")
                             .Field("_BarSprite", &ForceBar::_BarSprite)
                             .Field("_MinColor", &ForceBar::_MinColor)
                             .Field("_MaxColor", &ForceBar::_MaxColor)
                             .Field("_MaxScale", &ForceBar::_MaxScale)
                             .Field("_TxtStart", &ForceBar::_TxtStart)
                             .Field("_TxtTapAndHold", &ForceBar::_TxtTapAndHold)
                             .Field("_amount", &ForceBar::_amount)
                             .Register();
}  // namespace

void ForceBar::SetValue(float value) {
  fill_ = std::clamp(value, 0.0f, 1.0f);
  Picture* bar = _BarSprite.Get();
  if (!bar) return;
  bar->SetFillAmount(fill_);
  // With _MaxScale 1.25 a half-full bar is drawn at 1.125 times its size.
  bar->transform().SetLocalScale(Vec3(1.0f + (_MaxScale - 1.0f) * fill_));
  bar->SetColor(_MinColor + (_MaxColor - _MinColor) * fill_);
}

void ForceBar::Click() {
  // A second press without a release would otherwise leave two routines ticking and double the
  // speed.
  StopRoutine(_CoroClick);
  _CoroClick = StartRoutine(ClickDelay());
}

Routine ForceBar::ClickDelay() {
  for (;;) {
    // A freeze-frame or slow motion left over from before must not slow the bar.
    if (Time::timeScale() != 1.0f) Time::SetTimeScale(1.0f);
    co_await WaitSeconds(kTickSeconds);
    SetValue(fill_ + _amount);
    // The clamp in SetValue makes these exact comparisons work: 0.98 + 0.04 is stored as exactly
    // 1. A falling direction left over after ResetBar is put right here too, at the cost of one
    // tick at 0.
    if (fill_ == 1.0f) _amount = -kTick;
    if (fill_ == 0.0f) _amount = kTick;
  }
}

void ForceBar::UnClick() {
  StopRoutine(_CoroClick);
  if (Label* start = _TxtStart.Get()) start->SetText(GameLanguage::getText("Reset"));
  if (Label* hint = _TxtTapAndHold.Get()) hint->gameObject().SetActive(false);
}

void ForceBar::ResetBar() {
  SetValue(0.0f);
  if (Label* start = _TxtStart.Get()) start->SetText(GameLanguage::getText("Start"));
  if (Label* hint = _TxtTapAndHold.Get()) hint->gameObject().SetActive(true);
}

}  // namespace bf
