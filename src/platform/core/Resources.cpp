/*
 * Finds content files under a root folder and turns them into text or templates. LoadTemplate goes
 * through LoadText, Resolve and ParseTemplate, then keeps the result in templates_, so later
 * requests share one Template; AdoptTemplate fills the same map from a document that is already
 * parsed. While a template is being built its map entry is null, which lets a nested request for
 * the same path be noticed.
 */
#include "platform/core/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/ContentJson.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateReader.h"
#include "platform/core/World.h"

namespace bf {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::DefaultRoot() {
  // The variable wins without a check that the folder exists; an empty value counts as unset.
  if (const char* env = std::getenv("BONEFALL_ASSETS"); env != nullptr && *env != '\0') return env;
  char buffer[4096];
  // readlink does not terminate the string, so one byte is kept back for the zero.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n > 0) {
    buffer[n] = '\0';
    fs::path dir = fs::path(buffer).parent_path();
    // Next to the binary, one folder up (a build tree), or where an install puts them (<prefix>/share/bonefall).
    for (const fs::path& candidate :
         {dir / "assets", dir.parent_path() / "assets", dir.parent_path() / "share" / "bonefall"}) {
      std::error_code ec;
      if (fs::is_directory(candidate / "Data", ec)) return candidate;
    }
  }
  return BONEFALL_ASSET_DIR;
}

// Joining an absolute path to root_ would replace root_ altogether, hence the refusal of a leading
// slash. Two dots in a row are refused anywhere, even inside a name.
std::optional<fs::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) const {
  // A resource path never leaves the asset folder.
  if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
  std::error_code ec;
  for (const std::string& ext : extensions) {
    fs::path candidate = root_ / (std::string(path) + ext);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  // The order matters: for "Data/Map" the file Map.json is taken before Map.txt, and the bare name
  // comes last.
  auto file = Resolve(path, {".json", ".txt", ""});
  if (!file) {
    log::Warn("resource '{}' not found", path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    log::Warn("resource '{}' cannot be read", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
  std::string key(path);
  if (auto it = templates_.find(key); it != templates_.end()) {
    // A null entry met here ends the request with null instead of letting a template that contains
    // itself recurse forever.
    if (!it->second) log::Error("template '{}' includes itself", key);
    return it->second;
  }
  auto text = LoadText(path);
  if (!text) {
    log::Error("template '{}' not found", key);
    return nullptr;
  }
  templates_[key] = nullptr;  // marks the template as being read, against self-inclusion
  auto made = ParseTemplate(*text, key);
  // Looked up by key again, since reading nested templates may have added entries and made an
  // older iterator invalid.
  templates_[key] = made;
  return made;
}

// Nothing is stored in templates_ here, so each direct call with valid JSON builds a separate
// template.
std::shared_ptr<Template> Resources::ParseTemplate(const std::string& json, const std::string& name) {
  const std::optional<nlohmann::json> doc = ParseContentJson(json, "template " + name);
  if (!doc) return nullptr;
  auto made = std::make_shared<Template>();
  made->path = name;
  made->root = ReadTemplateTree(*doc, *this, name);
  return made;
}

bool Resources::HasTemplate(std::string_view path) const {
  const auto it = templates_.find(std::string(path));
  // A null entry is no finished template, so it does not count.
  return it != templates_.end() && it->second != nullptr;
}

std::shared_ptr<Template> Resources::AdoptTemplate(std::string_view path, const nlohmann::json& document) {
  std::string key(path);
  // A template that was already read wins and the document is ignored, so changes made to the kept
  // one survive.
  if (auto it = templates_.find(key); it != templates_.end() && it->second) return it->second;
  templates_[key] = nullptr;  // against self-inclusion, as in LoadTemplate
  auto made = std::make_shared<Template>();
  made->path = key;
  made->root = ReadTemplateTree(document, *this, key);
  templates_[key] = made;
  return made;
}

std::optional<std::string> LoadTextResource(std::string_view path) { return World::Current().resources().LoadText(path); }

}  // namespace bf
