/*
 * Maps voice handles to OpenAL sources and clips to OpenAL buffers, all within the context that
 * Open makes current. Start fetches or builds the clip's buffer and ties a new source to it;
 * Update then reapplies the parameters and pauses or resumes that source. Sources go when their
 * voice stops, while buffers stay cached until the backend is destroyed.
 */
#include "platform/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace bf {

namespace {
// Below this the voice is held still: OpenAL takes no pitch of 0.
constexpr float kMinPitch = 0.01f;
}  // namespace

// Owns the device and context, and copes with either being null, so a failed Open can just return.
// The order matters: the context is made not current, then destroyed, then the device is closed.
struct OpenALBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<OpenALBackend> OpenALBackend::Open() {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (device->device == nullptr) return nullptr;
  device->context = alcCreateContext(device->device, nullptr);
  if (device->context == nullptr || alcMakeContextCurrent(device->context) != ALC_TRUE) {
    log::Warn("Audio: the OpenAL device opened but no context could be made");
    return nullptr;
  }
  const ALCchar* name = alcGetString(device->device, ALC_DEVICE_SPECIFIER);
  log::Info("Audio: OpenAL device \"{}\"", name ? name : "?");
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(device)));
}

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenALBackend::~OpenALBackend() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. device_ is destroyed after this body, so the context is still there for these calls.
  for (auto& [handle, source] : sources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [data, entry] : buffers_) alDeleteBuffers(1, &entry.second);
}

unsigned OpenALBackend::BufferFor(const AudioClip& clip) {
  // Keyed by the address of the clip's data, so clips sharing that data share one buffer.
  if (auto it = buffers_.find(clip.data()); it != buffers_.end()) return it->second.second;
  const AudioClipData& data = *clip.data();
  const std::vector<std::int16_t>& samples = data.Samples();
  if (samples.empty()) return 0;  // the decoder has said why
  ALuint buffer = 0;
  // Clears any earlier error, so the check below reports only on the calls in between.
  alGetError();
  alGenBuffers(1, &buffer);
  // The size is in bytes: 1000 samples make 2000. Any channel count other than 2 is passed as
  // mono.
  alBufferData(buffer, data.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), data.frequency());
  if (alGetError() != AL_NO_ERROR) {
    log::Warn("Audio: clip \"{}\" could not be handed to the device", data.path());
    if (buffer != 0) alDeleteBuffers(1, &buffer);
    // A failure is not cached, so the next Start of this clip tries again.
    return 0;
  }
  buffers_.emplace(clip.data(), std::make_pair(clip, buffer));
  return buffer;
}

void OpenALBackend::Apply(unsigned source, const VoiceParams& params) {
  alSourcef(source, AL_GAIN, params.gain);
  // Raises a lower pitch only to keep the call valid; Start and Update keep such a voice from
  // playing at all.
  alSourcef(source, AL_PITCH, std::max(params.pitch, kMinPitch));
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  if (params.spatial) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, params.position.x, params.position.y, 0.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, params.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, params.maxDistance);
  } else {
    // A position of zero relative to the listener puts the sound at the listener, so distance does
    // not fade it.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  }
}

AudioBackend::Handle OpenALBackend::Start(const AudioClip& clip, const VoiceParams& params, float offsetSeconds) {
  if (clip.empty()) return 0;
  const unsigned buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  // sources_ holds no handle 0, so later Update, Seek and Stop calls for this voice find nothing
  // and return.
  if (alGetError() != AL_NO_ERROR) return 0;  // out of sources: this voice stays silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(source, params);
  alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
  // A source not played here stays in AL_INITIAL, and Update starts it once its pitch reaches
  // kMinPitch.
  if (params.pitch >= kMinPitch) alSourcePlay(source);
  const Handle handle = nextHandle_++;
  sources_.emplace(handle, source);
  return handle;
}

void OpenALBackend::Update(Handle voice, const VoiceParams& params, bool paused) {
  auto it = sources_.find(voice);
  if (it == sources_.end()) return;
  const ALuint source = it->second;
  Apply(source, params);
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  const bool hold = paused || params.pitch < kMinPitch;
  if (hold && state == AL_PLAYING) {
    alSourcePause(source);
  } else if (!hold && (state == AL_PAUSED || state == AL_INITIAL)) {
    alSourcePlay(source);
  }
}

void OpenALBackend::Seek(Handle voice, float offsetSeconds) {
  if (auto it = sources_.find(voice); it != sources_.end()) alSourcef(it->second, AL_SEC_OFFSET, offsetSeconds);
}

void OpenALBackend::Stop(Handle voice) {
  auto it = sources_.find(voice);
  if (it == sources_.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  sources_.erase(it);
}

void OpenALBackend::SetListener(const Vec3& position, bool paused) {
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  // Silences everything through the listener's gain at once, whatever state each source is in.
  alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
}

}  // namespace bf
