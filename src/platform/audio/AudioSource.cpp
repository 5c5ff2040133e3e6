/*
 * Turns play, pause and seek requests on a scene object into calls on the world's AudioSystem. The
 * source keeps one voice id, for its main clip; one-shots are started and their ids dropped. The
 * system removes a voice by itself when its clip ends, so the kept id may name a voice that is
 * gone, and the system answers such an id with nothing, false or 0.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"

namespace bf {

namespace {
// CloneTree copies registered fields, so a scene data field missing here keeps its default in
// copies. voice_ is left out, so a copy does not share its original's voice.
const bool kRegistered = ComponentRegistrar<AudioSource>("AudioSource")
                             .Field("clip", &AudioSource::clip)
                             .Field("volume", &AudioSource::volume)
                             .Field("pitch", &AudioSource::pitch)
                             .Field("loop", &AudioSource::loop)
                             .Field("playOnAwake", &AudioSource::playOnAwake)
                             .Field("mute", &AudioSource::mute)
                             .Field("spatial", &AudioSource::spatial)
                             .Field("music", &AudioSource::music)
                             .Field("minDistance", &AudioSource::minDistance)
                             .Field("maxDistance", &AudioSource::maxDistance)
                             .Method("Play", &AudioSource::Play)
                             .Method("Stop", &AudioSource::Stop)
                             .Method("Pause", &AudioSource::Pause)
                             .Method("UnPause", &AudioSource::UnPause)
                             .Register();
}  // namespace

AudioSystem& AudioSource::System() const { return AudioSystem::Of(world()); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioSystem& system = System();
  // The old voice must go first: once voice_ is overwritten, Stop and Pause could no longer reach
  // it.
  if (voice_ != 0) system.Stop(voice_);
  // An empty clip yields 0, which leaves the source with no main voice.
  voice_ = system.Start(*this, clip, 1.0f, false);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  System().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_ != 0) System().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_ != 0) System().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const { return voice_ != 0 && System().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  // The id is not kept, so Stop and Pause do not touch a one-shot; disabling the source ends it
  // through StopAll.
  System().Start(*this, oneShot, volumeScale, true);
}

float AudioSource::time() const { return voice_ != 0 ? System().Time(voice_) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (voice_ != 0) System().Seek(voice_, seconds);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // The world tears its objects down before its systems, so the system is
  // still there; a world that never had one has nothing to stop.
  if (auto* system = world().GetSystem<AudioSystem>()) system->StopAll(*this);
  voice_ = 0;
}

void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace bf
