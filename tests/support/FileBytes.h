#pragma once
// The whole content of a file as bytes in a string (empty when it cannot be read).
#include <filesystem>
#include <string>

namespace bf::test {

std::string FileBytes(const std::filesystem::path& file);

}  // namespace bf::test
