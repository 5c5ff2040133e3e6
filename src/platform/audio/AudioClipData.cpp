/*
 * Holds a clip's format and samples, loading in two steps: Open reads the header and remembers the
 * file, and the first call to Samples decodes it.
 */
#include "platform/audio/AudioClipData.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace bf {

// The frame count is taken before the samples are moved away, which relies on frames_ being
// declared ahead of samples_. Six samples on two channels make 3 frames.
AudioClipData::AudioClipData(std::string path, int frequency, int channels, std::vector<std::int16_t> samples)
    : path_(std::move(path)),
      frequency_(frequency),
      channels_(channels),
      frames_(channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClipData> AudioClipData::Open(const std::filesystem::path& file, std::string path) {
  // Starts out marked as decoded, so on the early returns below Samples gives an empty list
  // without opening a file.
  auto data = std::make_shared<AudioClipData>(std::move(path));
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (sf == nullptr) {
    log::Warn("Audio clip \"{}\" cannot be decoded ({}); it plays silence", data->path_, sf_strerror(nullptr));
    return data;
  }
  sf_close(sf);
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
    log::Warn("Audio clip \"{}\" has {} channels at {} Hz; it plays silence", data->path_, info.channels,
              info.samplerate);
    return data;
  }
  data->frequency_ = info.samplerate;
  data->channels_ = info.channels;
  data->frames_ = info.frames;
  data->file_ = file;
  data->decoded_ = false;
  return data;
}

const std::vector<std::int16_t>& AudioClipData::Samples() const {
  if (decoded_) return samples_;
  // Set before the attempt, so a file that fails is neither opened nor reported again.
  decoded_ = true;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file_.c_str(), SFM_READ, &info);
  file_.clear();
  if (sf == nullptr) {
    log::Warn("Audio clip \"{}\" cannot be decoded ({}); it plays silence", path_, sf_strerror(nullptr));
    return samples_;
  }
  // Read as floats in -1..1 and convert here: libsndfile's own float-to-short
  // path either truncates float files to silence or rescales them to their
  // peak. Integer files come back exactly (they were divided by 32768).
  std::vector<float> floats(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, floats.data(), info.frames);
  sf_close(sf);
  // Trims to what was really read, which may be less than the header's length.
  floats.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * static_cast<std::size_t>(info.channels));
  samples_.reserve(floats.size());
  for (float f : floats) {
    // A full-scale 1.0 becomes 32768, one too many for 16 bits, and is clamped to 32767; -1.0 fits
    // as -32768.
    samples_.push_back(static_cast<std::int16_t>(std::clamp(std::lround(f * 32768.0f), -32768L, 32767L)));
  }
  return samples_;
}

}  // namespace bf
