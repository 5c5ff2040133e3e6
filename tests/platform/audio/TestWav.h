/*
 * Collects the tone's samples in memory first, since the header states their size, then writes a
 * 44-byte header followed by the data. Numbers go out in the machine's own byte order, so the host
 * must be little-endian as WAV is.
 */
#pragma once
// Writes small WAV files (16-bit PCM or 32-bit float) for the audio tests.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace bf::test {

// A sine tone of `seconds` at `amplitude` (0..1), mono unless `channels` is 2.
inline void WriteToneWav(const std::filesystem::path& file, float seconds, int rate = 22050, int channels = 1,
                         float amplitude = 0.5f, bool floats = false, float hz = 440.0f) {
  const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::vector<char> samples;
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double value = std::sin(2.0 * 3.14159265358979 * hz * i / rate) * amplitude;
    // Scaling by 32767 keeps an amplitude of 1 within 16 bits at both peaks.
    const auto pcm = static_cast<std::int16_t>(std::lround(value * 32767.0));
    const auto real = static_cast<float>(value);
    const char* bytes = floats ? reinterpret_cast<const char*>(&real) : reinterpret_cast<const char*>(&pcm);
    // Each channel gets the same value, interleaved frame by frame.
    for (int c = 0; c < channels; ++c) samples.insert(samples.end(), bytes, bytes + (floats ? 4 : 2));
  }
  const std::uint16_t width = floats ? 4 : 2;
  auto put32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size());
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header, plus the samples.
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, floats ? 3 : 1);  // IEEE float or integer PCM
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second: 16-bit stereo at 44100 Hz gives 44100 * 2 * 2 = 176400.
  put32(out, static_cast<std::uint32_t>(rate * channels * width));
  put16(out, static_cast<std::uint16_t>(channels * width));
  put16(out, static_cast<std::uint16_t>(width * 8));
  out.write("data", 4);
  put32(out, bytes);
  out.write(samples.data(), static_cast<std::streamsize>(bytes));
}

}  // namespace bf::test
