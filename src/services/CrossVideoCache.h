#pragma once
// Downloaded promotion videos, kept in their own folder of the data folder:
// <data folder>/Bonefall/CrossVideos/<SHA-256 of the address>.mp4. The name
// never comes from the address itself, so no address (however hostile) can
// name a file outside that folder or one of the game's own files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bf {

class World;

class CrossVideoCache {
 public:
  static constexpr const char* kFolder = "CrossVideos";
  static constexpr const char* kExtension = ".mp4";

  explicit CrossVideoCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The world's cache; none when the world keeps nothing on disk.
  static std::optional<CrossVideoCache> Of(const World& world);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path PathFor(std::string_view url) const;
  bool Has(std::string_view url) const;
  // Writes the whole file or nothing (through a temporary file); false, logged, when it cannot.
  bool Store(std::string_view url, std::string_view bytes) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace bf
