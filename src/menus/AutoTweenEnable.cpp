/*
 * Plays a panel's tweens when it is enabled and hides the panel after its closing fade. The first
 * alpha tween controls closing: Close runs it in reverse, and the listener added in Start calls
 * OnClose when it finishes. The scale and position tweens, and the other alpha tweens, take part
 * in opening only.
 */
#include "menus/AutoTweenEnable.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"

namespace bf {

namespace {
using A = AutoTweenEnable;
using S = AutoTweenEnable::Settings;
const bool kRegistered = ComponentRegistrar<A>("AutoTweenEnable")
                             .Field("twas", &A::settings, &S::twas)
                             .Field("twss", &A::settings, &S::twss)
                             .Field("twps", &A::settings, &S::twps)
                             .Method("Close", &A::Close)
                             .Method("OnClose", &A::OnClose)
                             .Register();
}  // namespace

void AutoTweenEnable::OnEnable() {
  for (std::size_t i = 0; i < settings.twas.size(); ++i) {
    TweenAlpha* fade = settings.twas[i].Get();
    if (!fade) continue;
    // The first fades in from wherever a close left it; the others start over.
    if (i == 0) {
      fade->PlayForward();
    } else {
      fade->Replay();
    }
  }
  for (const Ref<TweenScale>& grow : settings.twss) {
    if (TweenScale* t = grow.Get()) t->Replay();
  }
  for (const Ref<TweenPosition>& move : settings.twps) {
    if (TweenPosition* t = move.Get()) t->Replay();
  }
}

void AutoTweenEnable::Start() {
  if (settings.twas.empty() || !settings.twas.front()) return;
  // Holds a Ref instead of a plain pointer, so a tween that finishes after the panel is gone calls
  // nothing.
  settings.twas.front()->onFinished.AddListener([self = Ref<AutoTweenEnable>(this)] {
    if (AutoTweenEnable* panel = self.Get()) panel->OnClose();
  });
}

void AutoTweenEnable::Close() {
  if (settings.twas.empty()) return;
  if (TweenAlpha* fade = settings.twas.front().Get()) fade->PlayReverse();
}

void AutoTweenEnable::OnClose() {
  const TweenAlpha* fade = settings.twas.empty() ? nullptr : settings.twas.front().Get();
  // The tween also finishes after opening; without the direction test the panel would hide as soon
  // as it had faded in.
  if (fade && !fade->forward()) gameObject().SetActive(false);
}

}  // namespace bf
