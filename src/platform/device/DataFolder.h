#pragma once
// The folder where the game keeps its own files: the settings store, small
// text files and saved pictures. A world has one when its save lives on disk
// (the launcher sets it); runs kept in memory have none, and the helpers that
// write files then refuse with a log line.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace bf {

class World;

class DataFolder {
 public:
  // The name the game's own sub-folders are filed under.
  static constexpr const char* kProductName = "Bonefall";

  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }

  // The world's data folder, none when it keeps everything in memory.
  static const DataFolder* Of(const World& world);

  // True for a name that stays in the folder it is joined to: not empty, not
  // "." or "..", without '/', '\\' or NUL. File names that come from callers
  // are checked with it, so none can reach outside the data folder.
  static bool IsPlainFileName(std::string_view name);

 private:
  std::filesystem::path path_;
};

}  // namespace bf
