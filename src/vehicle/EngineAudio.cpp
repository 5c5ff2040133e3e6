/*
 * Keeps an audio source's pitch in step with a target: SetValue turns a speed into _pitch, and
 * Update applies it on each frame while sound is on, scaled by the time scale.
 */
#include "vehicle/EngineAudio.h"

#include "game/PlayerSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace bf {

void EngineAudio::Awake() {
  // A source set by scene data wins over the one on this object.
  if (!_AudioSource) _AudioSource = GetComponent<AudioSource>();
}

// Until the vehicle feeds it a speed the engine idles at the standstill pitch.
void EngineAudio::Start() { _pitch = _Pitch; }

void EngineAudio::SetValue(float speed) {
  // With the default pitches a speed of 10 gives 1 + 0.5 * (2 - 1) = 1.5; the clamp holds speeds
  // above 20 at _MaxPitch.
  _pitch = _Pitch + Clamp01(speed / kFullPitchSpeed) * (_MaxPitch - _Pitch);
}

void EngineAudio::Update() {
  if (!SoundEnabled()) return;
  AudioSource* source = _AudioSource.Get();
  if (source == nullptr) return;
  const float pitch = Time::timeScale() * _pitch;
  if (source->pitch != pitch) source->pitch = pitch;
}

namespace {
const bool kRegistered = ComponentRegistrar<EngineAudio>("EngineAudio")
                             .Field("_Pitch", &EngineAudio::_Pitch)
                             .Field("_MaxPitch", &EngineAudio::_MaxPitch)
                             .Field("_AudioSource", &EngineAudio::_AudioSource)
                             .Register();
}  // namespace

}  // namespace bf
