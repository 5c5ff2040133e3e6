/*
 * Stores short texts as enciphered files and reads them back, and renames files within their
 * folder. WriteString and ReadString both get their path from TextFilePath, so a name is checked
 * and extended the same way in each direction, and both fetch the cipher settings anew on each
 * call. Failures in writing and renaming are logged here, while ReadString hands the reason to its
 * caller.
 */
#include "services/TolvaneFiles.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/WholeFile.h"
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
  // The extension is added here, so callers pass "notes" to reach notes.txt.
  return folder->path() / fmt::format("{}.txt", nameFile);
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
  // Enciphering is complete before the file is touched, so a failure here leaves the old content
  // in place.
  const CipherResult sealed = Encrypt(valueReplace, settings->passPhrase, settings->initVectorBytes);
  if (!sealed.ok()) {
    log::Error("Tolvane: cannot encipher text file \"{}\": {}", nameFile, sealed.error);
    return false;
  }
  if (!WriteWholeFile(*file, sealed.text, why)) {
    log::Error("Tolvane: cannot write text file \"{}\": {}", nameFile, why);
    return false;
  }
  return true;
}

std::optional<CipherResult> ReadString(World& world, std::string_view nameFile) {
  std::string why;
  const auto file = TextFilePath(world, nameFile, why);
  // A refused name is an error result, which keeps the empty optional for a file that is not
  // there.
  if (!file) return CipherResult{{}, why};
  std::error_code error;
  // A folder of that name, or a status query that fails, also counts as no file, since this
  // overload returns false instead of throwing.
  if (!fs::is_regular_file(*file, error)) return std::nullopt;
  const std::optional<std::string> content = ReadWholeFile(*file);
  if (!content) return CipherResult{{}, "cannot read " + file->string()};
  const auto settings = CipherSettings::Of(world);
  if (!settings) return CipherResult{{}, "the cipher settings are unusable"};
  return Decrypt(*content, settings->passPhrase, settings->initVectorBytes);
}

bool RenameFile(const fs::path& fileInfo, std::string_view newName) {
  if (!DataFolder::IsPlainFileName(newName)) {
    log::Error("Tolvane: cannot rename {}: \"{}\" is not a plain file name", fileInfo.string(), newName);
    return false;
  }
  // The new name is taken whole, extension included; no .txt is added as it is for the text files.
  const fs::path target = fileInfo.parent_path() / fs::path(std::string(newName));
  std::error_code error;
  // Needed because fs::rename can silently replace an existing file. If the query itself fails, it
  // reads as not existing and the rename below reports its own error.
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
