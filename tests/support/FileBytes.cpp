/*
 * Reads a file in one pass through a binary stream, so no byte is translated.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace bf::test {

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace bf::test
