#pragma once
// The replays kept in the data folder's "replays/": one small file a run,
// "replay-000042.json" numbered in order, the last 20 of them, and every one
// the player starred ("starred-000042.json", never dropped). Files are
// written whole through a sibling and a rename, like the rest of the folder.
#include <filesystem>
#include <optional>
#include <vector>

#include "run/RunRecording.h"

namespace bf {

class ReplayShelf {
 public:
  static constexpr std::size_t kKeptRuns = 20;

  // `folder` is the replays folder itself.
  explicit ReplayShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The recording as the next numbered file, the oldest unstarred ones past
  // kKeptRuns dropped; none (logged) when it cannot be written.
  std::optional<std::filesystem::path> Keep(const RunRecording& recording) const;
  // Stars or unstars a kept replay; its new name, none (logged) when it cannot be renamed.
  std::optional<std::filesystem::path> Star(const std::filesystem::path& file, bool starred) const;
  // Every kept replay, oldest first.
  std::vector<std::filesystem::path> List() const;
  static bool IsStarred(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
};

}  // namespace bf
