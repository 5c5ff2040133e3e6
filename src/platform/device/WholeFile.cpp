/*
 * Reads and writes small files as whole strings. Writing goes through a staging file that is
 * renamed over the target.
 */
#include "platform/device/WholeFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace bf {

namespace fs = std::filesystem;

bool WriteWholeFile(const fs::path& file, const std::string& content, std::string& why) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  fs::path staging = file;
  // The staging file sits beside the target, so the rename stays within one directory.
  staging += ".part";
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    out << content;
    // Output is buffered, so a full disk may only show here; the flush must succeed before the
    // rename.
    if (!out.flush()) {
      why = "cannot write " + staging.string();
      fs::remove(staging, error);
      return false;
    }
  }
  fs::rename(staging, file, error);
  if (error) {
    why = error.message();
    // The message is copied into `why` first, because this call overwrites `error`.
    fs::remove(staging, error);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace bf
