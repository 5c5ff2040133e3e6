#include "run/RunMusic.h"

#include "game/PlayerSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "run/GamePlayCTL.h"
#include "run/MenuLink.h"

namespace bf {

namespace {
using S = RunMusic::Settings;
const bool kRegistered = ComponentRegistrar<RunMusic>("RunMusic")
                             .Field("_AudioSourceGameNen", &RunMusic::settings, &S::_AudioSourceGameNen)
                             .Field("_ListNhacNen", &RunMusic::settings, &S::_ListNhacNen)
                             .Field("_nhacNenNoel", &RunMusic::settings, &S::_nhacNenNoel)
                             .Register();
}  // namespace

void RunMusic::PlaySoundNhacNen(bool active, bool setting) {
  if (!SoundEnabled() && !setting) return;
  AudioSource* player = settings._AudioSourceGameNen.Get();
  if (!player) return;
  if (!active) {
    player->Stop();
    return;
  }
  // The ordinary track is drawn in season too, so that a run's random numbers
  // (and so its replay from a seed) do not depend on the date.
  const AudioClip* track = settings._ListNhacNen.empty()
                               ? nullptr
                               : &settings._ListNhacNen[Random::Range(0, static_cast<int>(settings._ListNhacNen.size()))];
  if (run().menu().CanRewardNoel()) {
    player->clip = settings._nhacNenNoel;
  } else if (track) {
    player->clip = *track;
  }
  player->Play();
}

}  // namespace bf
