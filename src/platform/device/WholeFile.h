#pragma once
// Whole small files in the data folder, replaced in one step: the new text
// goes to a sibling first and is renamed over the old file, so a crash or a
// full disk leaves the old file as it was, never half a file.
#include <filesystem>
#include <optional>
#include <string>

namespace bf {

// False, with `why`, when the file cannot be written (the old one stays).
bool WriteWholeFile(const std::filesystem::path& file, const std::string& content, std::string& why);
// None when the file does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace bf
