/*
 * Sends a randomly picked clip to the object's audio source, once the sound switch, the list and
 * the source have been checked in that order.
 */
#include "game/RandomAudio.h"

#include "game/PlayerSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace bf {

namespace {
const bool kRegistered =
    ComponentRegistrar<RandomAudio>("RandomAudio").Field("_AudioClip", &RandomAudio::_AudioClip).Register();
}  // namespace

AudioSource* RandomAudio::_AudioSorce() {
  // An empty reference is looked up again on the next call, so a source added later is still
  // found.
  if (!_audio) _audio = GetComponent<AudioSource>();
  return _audio.Get();
}

void RandomAudio::Play(const std::vector<AudioClip>& audio, float volumeScale) {
  if (!SoundEnabled()) return;
  if (audio.empty()) {
    // Once per player: a body part hit every step would otherwise flood the log.
    if (!warnedEmpty_) log::Warn("{}: no sound to play, the clip list is empty", name());
    warnedEmpty_ = true;
    return;
  }
  AudioSource* source = _AudioSorce();
  if (source == nullptr) {
    log::Warn("{}: no audio source to play a sound on", name());
    return;
  }
  // Relies on the integer Range leaving out its upper bound: three clips give index 0, 1 or 2.
  source->PlayOneShot(audio[static_cast<std::size_t>(Random::Range(0, static_cast<int>(audio.size())))], volumeScale);
}

}  // namespace bf
