#pragma once
// Small text files in the data folder, kept enciphered: name "x" is
// <data folder>/x.txt holding one line of Base64 cipher text. The cipher's
// pass phrase and vector are the "cipher" service settings (CipherSettings).
// Names must be plain file names; anything that could reach outside the
// folder is refused with a log line.
#include <filesystem>
#include <optional>
#include <string_view>

#include "services/TolvaneCipher.h"

namespace bf {
class World;
}

namespace bf::Pravak::Tolvane {

// Enciphers valueReplace and writes it as the file nameFile, replacing it
// whole (a failed write leaves the old file as it was). False, with a log
// line, when the world has no data folder, the name is not plain, the cipher
// settings are unusable or the file cannot be written.
bool WriteString(World& world, std::string_view nameFile, std::string_view valueReplace);
// None when the file does not exist; otherwise the deciphered text or why it
// could not be read (a damaged file gives the cipher's error).
std::optional<CipherResult> ReadString(World& world, std::string_view nameFile);

// Moves the file to newName in the same folder. False, with a log line, when
// newName is not a plain name, a file of that name exists already, or the
// move fails.
bool RenameFile(const std::filesystem::path& fileInfo, std::string_view newName);

}  // namespace bf::Pravak::Tolvane
