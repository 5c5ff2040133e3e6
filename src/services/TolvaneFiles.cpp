#include "services/TolvaneFiles.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "services/CipherSettings.h"

namespace bf::Pravak::Tolvane {

namespace {

namespace fs = std::filesystem;

// <data folder>/<name>.txt, or why there is none.
std::optional<fs::path> TextFilePath(const World& world, std::string_view nameFile, std::string& why) {
  const DataFolder* folder = DataFolder::Of(world);
  if (folder == nullptr) {
    why = "this game keeps no data folder";
    return std::nullopt;
  }
  if (!DataFolder::IsPlainFileName(nameFile)) {
    why = "the name is not a plain file name";
    return std::nullopt;
  }
  return folder->path() / fmt::format("{}.txt", nameFile);
}

bool WriteWhole(const fs::path& file, const std::string& content, std::string& why) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  fs::path staging = file;
  staging += ".part";
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) {
      why = "cannot write " + staging.string();
      fs::remove(staging, error);
      return false;
    }
  }
  fs::rename(staging, file, error);
  if (error) {
    why = error.message();
    fs::remove(staging, error);
    return false;
  }
  return true;
}

}  // namespace

bool WriteString(World& world, std::string_view nameFile, std::string_view valueReplace) {
  std::string why;
  const auto file = TextFilePath(world, nameFile, why);
  if (!file) {
    log::Error("Tolvane: cannot write text file \"{}\": {}", nameFile, why);
    return false;
  }
  const auto settings = CipherSettings::Of(world);
  if (!settings) return false;
  const CipherResult sealed = Encrypt(valueReplace, settings->passPhrase, settings->initVectorBytes);
  if (!sealed.ok()) {
    log::Error("Tolvane: cannot encipher text file \"{}\": {}", nameFile, sealed.error);
    return false;
  }
  if (!WriteWhole(*file, sealed.text, why)) {
    log::Error("Tolvane: cannot write text file \"{}\": {}", nameFile, why);
    return false;
  }
  return true;
}

std::optional<CipherResult> ReadString(World& world, std::string_view nameFile) {
  std::string why;
  const auto file = TextFilePath(world, nameFile, why);
  if (!file) return CipherResult{{}, why};
  std::error_code error;
  if (!fs::is_regular_file(*file, error)) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return CipherResult{{}, "cannot read " + file->string()};
  const auto settings = CipherSettings::Of(world);
  if (!settings) return CipherResult{{}, "the cipher settings are unusable"};
  return Decrypt(content, settings->passPhrase, settings->initVectorBytes);
}

bool RenameFile(const fs::path& fileInfo, std::string_view newName) {
  if (!DataFolder::IsPlainFileName(newName)) {
    log::Error("Tolvane: cannot rename {}: \"{}\" is not a plain file name", fileInfo.string(), newName);
    return false;
  }
  const fs::path target = fileInfo.parent_path() / fs::path(std::string(newName));
  std::error_code error;
  if (fs::exists(target, error)) {
    log::Error("Tolvane: cannot rename {}: {} exists already", fileInfo.string(), target.string());
    return false;
  }
  fs::rename(fileInfo, target, error);
  if (error) {
    log::Error("Tolvane: cannot rename {}: {}", fileInfo.string(), error.message());
    return false;
  }
  return true;
}

}  // namespace bf::Pravak::Tolvane
