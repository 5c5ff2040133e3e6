/*
 * Makes a uniquely named folder under the system's temporary directory.
 */
#include "support/TempDir.h"

#include <stdlib.h>

namespace bf::test {

TempDir::TempDir() {
  // mkdtemp writes the final name over the X's in this string.
  std::string pattern = (std::filesystem::temp_directory_path() / "bonefall-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace bf::test
