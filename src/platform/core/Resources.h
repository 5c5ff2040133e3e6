#pragma once
// Content under assets/, reached by resource path: "Data/Map" is
// assets/Data/Map.json, "Language/english" is assets/Language/english.txt,
// "Level/Ramp" is the template assets/Level/Ramp.json. A missing resource
// yields none and one log line.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Template.h"

namespace bf {

class Resources {
 public:
  explicit Resources(std::filesystem::path root = DefaultRoot());

  // BONEFALL_ASSETS, else assets/ next to the executable or one folder up, else
  // ../share/bonefall from it (an installed game), else the source tree's.
  static std::filesystem::path DefaultRoot();
  const std::filesystem::path& root() const { return root_; }

  // The file for a resource path, trying the given extensions in order.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               const std::vector<std::string>& extensions) const;
  // UTF-8 text of a resource (.json, .txt, or the exact name).
  std::optional<std::string> LoadText(std::string_view path) const;
  // A template, read once and kept for this world. Changes made to a
  // template (a map's ID) carry into every later copy.
  std::shared_ptr<Template> LoadTemplate(std::string_view path);
  // A template read from JSON text (tests, generated content).
  std::shared_ptr<Template> ParseTemplate(const std::string& json, const std::string& name);
  // Whether the template at `path` has been read already.
  bool HasTemplate(std::string_view path) const;
  // Builds the template at `path` from its document, read elsewhere (a scene
  // read in the background), and keeps it as LoadTemplate does.
  std::shared_ptr<Template> AdoptTemplate(std::string_view path, const nlohmann::json& document);

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<Template>> templates_;
  std::unordered_map<std::string, bool> missingLogged_;
};

// Loads text through the current world's resources.
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace bf
