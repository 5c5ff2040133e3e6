#pragma once
// A recording as a small JSON file ("format": "bonefall replay", "version": 1):
// a few KB that a person can read and a test can diff. A file that is not a
// replay, is damaged, or is of another version is refused with one line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "run/RunRecording.h"

namespace bf {

// What a replay may hold; more is refused as damaged rather than played for hours.
inline constexpr long long kMaxReplayFrames = 60LL * 60 * 60;  // an hour of frames
inline constexpr std::size_t kMaxReplayEvents = 20000;

std::string ReplayText(const RunRecording& recording);

struct ReplayRead {
  std::optional<RunRecording> recording;
  std::string refusal;  // one line; empty when read
};

ReplayRead ParseReplay(std::string_view text);
// The refusal names the file: "replay FILE: ...".
ReplayRead ReadReplayFile(const std::filesystem::path& file);

}  // namespace bf
