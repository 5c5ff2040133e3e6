#pragma once
// What a clip holds: its name, rate, channels and length, read from the
// file's header when the clip is loaded, and its samples, decoded from the
// file the first time a back-end that sounds asks for them. A world without
// a device (headless runs, tests) needs only the length, so it never pays
// for decoding.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bf {

class AudioClipData {
 public:
  // A clip that names a sound but holds none (missing or unreadable file).
  explicit AudioClipData(std::string path) : path_(std::move(path)) {}
  // A clip whose interleaved samples are already in memory.
  AudioClipData(std::string path, int frequency, int channels, std::vector<std::int16_t> samples);
  // A WAV or OGG file: its header is read now, its samples on first use. A
  // file that cannot be opened, or holds no mono or stereo sound, gives an
  // empty clip (logged).
  static std::shared_ptr<const AudioClipData> Open(const std::filesystem::path& file, std::string path);

  const std::string& path() const { return path_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames as the header gives them.
  std::int64_t Frames() const { return frames_; }
  // Interleaved 16-bit samples; decoded from the file on the first call (a
  // file that fails then gives none, logged).
  const std::vector<std::int16_t>& Samples() const;

 private:
  std::string path_;
  int frequency_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  mutable std::filesystem::path file_;  // still to decode; empty once decoded or for a clip made in memory
  mutable std::vector<std::int16_t> samples_;
  mutable bool decoded_ = true;
};

}  // namespace bf
