/*
 * Holds the voices and their clock, while the backend only makes the sound. Start adds a voice;
 * LateFrame then moves each one on, drops those that have ended or lost their source, and sends
 * the rest to the backend with parameters read afresh from the source, which is how a changed
 * volume or pitch reaches a sounding voice. Since time is counted here, a voice with handle 0, one
 * the backend could not start, still runs its length and ends.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace bf {

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
  // Runs while backend_ is still alive, as members are destroyed after this body.
  for (auto& voice : voices_) Release(voice);
}

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* system = world.GetSystem<AudioSystem>()) return *system;
  // The silent backend lets game code play sounds before, or without, a call to AddWithDevice,
  // which later swaps the backend in this same system.
  return *world.AddSystem(std::make_unique<AudioSystem>(world, std::make_unique<NullAudioBackend>()));
}

AudioSystem& AudioSystem::AddWithDevice(World& world) {
  std::unique_ptr<AudioBackend> device = OpenALBackend::Open();
  if (!device) {
    log::Warn("Audio: no sound device could be opened; playing silently");
    device = std::make_unique<NullAudioBackend>();
  }
  if (auto* existing = world.GetSystem<AudioSystem>()) {
    // Voices already started move over to the device where they stand.
    for (auto& voice : existing->voices_) existing->Release(voice);
    // Handles belong to the backend that issued them, so the old one has to take them all back
    // before it is replaced here.
    existing->backend_ = std::move(device);
    for (auto& voice : existing->voices_) {
      voice.handle = existing->backend_->Start(voice.clip, existing->HeardParams(voice), voice.time);
    }
    return *existing;
  }
  return *world.AddSystem(std::make_unique<AudioSystem>(world, std::move(device)));
}

int AudioSystem::Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
  // A missing clip sounds for no time at all.
  if (clip.empty()) return 0;
  Voice voice;
  // Ids count up and are not reused, so an id kept by a source after its voice ended cannot hit a
  // newer voice.
  voice.id = nextId_++;
  voice.source = &source;
  voice.clip = clip;
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  // HeardParams reads the voice's source, volumeScale and oneShot, so those must be set before
  // this call.
  voice.handle = backend_->Start(clip, HeardParams(voice), 0.0f);
  voices_.push_back(std::move(voice));
  // The local voice has been moved from, so the id is read from the stored one.
  return voices_.back().id;
}

// One template serves the const and the non-const Find. The pointer it returns lasts only until
// voices_ next grows or shrinks.
template <class Voices>
static auto FindVoice(Voices& voices, int voice) {
  auto it = std::find_if(voices.begin(), voices.end(), [voice](const auto& v) { return v.id == voice; });
  return it == voices.end() ? nullptr : &*it;
}

AudioSystem::Voice* AudioSystem::Find(int voice) { return FindVoice(voices_, voice); }
const AudioSystem::Voice* AudioSystem::Find(int voice) const { return FindVoice(voices_, voice); }

// Gives up the backend's handle but leaves the voice in the list; callers erase it. Zeroing the
// handle makes a second call harmless.
void AudioSystem::Release(Voice& voice) {
  if (voice.handle != 0) backend_->Stop(voice.handle);
  voice.handle = 0;
}

void AudioSystem::Stop(int voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  Release(*it);
  voices_.erase(it);
}

// Matches by the source's address, so its one-shots end along with the main clip.
void AudioSystem::StopAll(const AudioSource& source) {
  std::erase_if(voices_, [&](Voice& v) {
    if (v.source.Get() != &source) return false;
    Release(v);
    return true;
  });
}

void AudioSystem::SetPaused(int voice, bool paused) {
  if (Voice* v = Find(voice)) {
    v->paused = paused;
    // Passes on all three reasons for silence, so unpausing a voice while the app or the listener
    // is paused does not make it sound.
    backend_->Update(v->handle, HeardParams(*v), paused || appPaused_ || AudioListener::pause);
  }
}

bool AudioSystem::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  // Looks at the voice's own pause only: during an app or listener pause this still answers true.
  return v != nullptr && !v->paused;
}

bool AudioSystem::Exists(int voice) const { return Find(voice) != nullptr; }

float AudioSystem::Time(int voice) const {
  const Voice* v = Find(voice);
  return v ? v->time : 0.0f;
}

void AudioSystem::Seek(int voice, float seconds) {
  if (Voice* v = Find(voice)) {
    // Seeking to 12 in a 10 second clip gives 10, which the next advancing LateFrame treats as the
    // end: a looping voice wraps to 0, another is dropped.
    v->time = Clamp(seconds, 0.0f, v->clip.length());
    backend_->Seek(v->handle, v->time);
  }
}

void AudioSystem::SetListener(AudioListener* listener) { listener_ = listener; }

void AudioSystem::RemoveListener(const AudioListener* listener) {
  // Clears the listener only if it is still the current one, so an old listener leaving late does
  // not remove its successor.
  if (listener_.Get() == listener) listener_.Reset();
}

void AudioSystem::SetPlaybackRate(float rate) {
  rate = std::max(0.0f, rate);
  if (rate == rate_) return;
  rate_ = rate;
  // At once: a world held still (its replay opened over it) does not tick to pass it on.
  const bool silent = appPaused_ || AudioListener::pause;
  for (const Voice& v : voices_) backend_->Update(v.handle, HeardParams(v), silent || v.paused);
}

void AudioSystem::SetMix(const Mix& mix) {
  mix_ = {Clamp01(mix.master), Clamp01(mix.music), Clamp01(mix.effects)};
}

VoiceParams AudioSystem::ParamsOf(const Voice& voice) const {
  VoiceParams params;
  const AudioSource* source = voice.source.Get();
  if (source == nullptr) return params;
  const float group = mix_.master * (source->music ? mix_.music : mix_.effects);
  // With volume 0.5, volumeScale 1, listener volume 1, master 0.8 and music 0.5, a music source
  // gets 0.5 * 0.8 * 0.5 = 0.2. Only the lower end is clamped here.
  params.gain = source->mute ? 0.0f : std::max(0.0f, source->volume * voice.volumeScale * AudioListener::volume * group);
  params.pitch = std::max(0.0f, source->pitch);
  // A one-shot plays once even when its source is set to loop.
  params.loop = !voice.oneShot && source->loop;
  params.spatial = source->spatial;
  params.position = source->transform().position();
  params.minDistance = source->minDistance;
  params.maxDistance = source->maxDistance;
  return params;
}

VoiceParams AudioSystem::HeardParams(const Voice& voice) const {
  VoiceParams params = ParamsOf(voice);
  // Only the device hears the rate; LateFrame advances time by the plain pitch. At pitch 2 and
  // rate 0.25 the device plays at 0.5.
  params.pitch *= rate_;
  return params;
}

void AudioSystem::LateFrame() {
  const bool silent = appPaused_ || AudioListener::pause;
  backend_->SetListener(ListenerPosition(), silent);

  // A redraw of a world that did not tick (a paused replay) moves no voice on.
  const int frame = world_.time().frameCount;
  const float dt = frame != lastFrame_ ? world_.time().unscaledDeltaTime : 0.0f;
  lastFrame_ = frame;
  std::erase_if(voices_, [&](Voice& v) {
    if (!v.source) {
      Release(v);
      return true;
    }
    const VoiceParams params = ParamsOf(v);
    if (!silent && !v.paused) {
      // Pitch scales the step: a 0.02 second frame at pitch 1.5 moves the voice on 0.03 seconds.
      v.time += dt * params.pitch;
      const float length = v.clip.length();
      if (v.time >= length) {
        if (!params.loop) {
          // Voice has no destructor that frees its handle, so it must be released before erase_if
          // drops it.
          Release(v);
          return true;
        }
        // Keeps the overshoot, so loops do not drift: 3.1 in a 3 second clip becomes 0.1.
        v.time = std::fmod(v.time, length);
      }
    }
    backend_->Update(v.handle, HeardParams(v), silent || v.paused);
    return false;
  });
}

Vec3 AudioSystem::ListenerPosition() const {
  Vec3 position(0.0f);
  if (const AudioListener* listener = listener_.Get()) {
    position = listener->transform().position();
  } else if (const Camera* camera = Camera::main()) {
    position = camera->transform().position();
  }
  // The camera stands back from the game plane; sounds are placed in the plane.
  position.z = 0.0f;
  return position;
}

// Only notes the state; the backend learns of it at the next update, such as LateFrame.
void AudioSystem::OnPause(bool paused) { appPaused_ = paused; }

}  // namespace bf
