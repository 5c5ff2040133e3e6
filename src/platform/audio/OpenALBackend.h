#pragma once
// Voices through an OpenAL Soft device. Each clip becomes one buffer on
// first use; each voice is one source, made when it starts and deleted when
// it ends.
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/audio/AudioBackend.h"

namespace bf {

class OpenALBackend final : public AudioBackend {
 public:
  // The default device (ALSOFT_CONF and ALSOFT_DRIVERS choose it); none when
  // no device can be opened.
  static std::unique_ptr<OpenALBackend> Open();
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  Handle Start(const AudioClip& clip, const VoiceParams& params, float offsetSeconds) override;
  void Update(Handle voice, const VoiceParams& params, bool paused) override;
  void Seek(Handle voice, float offsetSeconds) override;
  void Stop(Handle voice) override;
  void SetListener(const Vec3& position, bool paused) override;

 private:
  struct Device;
  explicit OpenALBackend(std::unique_ptr<Device> device);
  unsigned BufferFor(const AudioClip& clip);
  void Apply(unsigned source, const VoiceParams& params);

  std::unique_ptr<Device> device_;
  // The clip is held so its data cannot be freed (and its address reused)
  // while the buffer made from it exists.
  std::unordered_map<const AudioClipData*, std::pair<AudioClip, unsigned>> buffers_;
  std::unordered_map<Handle, unsigned> sources_;
  Handle nextHandle_ = 1;
};

}  // namespace bf
