#include "run/MenuLink.h"

#include <algorithm>

#include "game/PlayerSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "profile/Func.h"
#include "services/BridgeController.h"

namespace bf {

namespace {
constexpr float kMaxCoins = 9999999.0f;
}

void BasicMenuLink::InterAds(const std::string& placement, std::function<void()> onClosed) {
  if (BridgeController* bridge = host_.world().GetService<BridgeController>()) {
    bridge->ShowInterstitial(placement, std::move(onClosed));
  } else if (onClosed) {
    onClosed();  // no advert layer: the interstitial counts as closed
  }
}

void BasicMenuLink::RewardAds(std::function<void()> onRewarded) {
  if (BridgeController* bridge = host_.world().GetService<BridgeController>()) bridge->ShowRewarded("", std::move(onRewarded));
}

void BasicMenuLink::SetCoin(int coin, float /*delay*/) {
  Func* profile = host_.world().GetService<Func>();
  if (!profile) {
    log::Warn("coins: no profile, {} coins not credited", -coin);
    return;
  }
  profile->SetCoin(std::clamp(profile->Coin() - static_cast<float>(coin), 0.0f, kMaxCoins));
}

void BasicMenuLink::SetClickSound(AudioSource* source) { clickSound_ = Ref<AudioSource>(source); }

void BasicMenuLink::ClickButton() {
  if (!SoundEnabled()) return;
  if (AudioSource* sound = clickSound_.Get()) sound->PlayOneShot(sound->clip);
}

}  // namespace bf
