/*
 * Maps each video address to one file named by its hash and writes new videos through a partial
 * file beside it. Has looks only for the finished name, so a download counts as cached once Store
 * has renamed it.
 */
#include "services/CrossVideoCache.h"

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/DataFolder.h"

namespace bf {

namespace fs = std::filesystem;

std::optional<CrossVideoCache> CrossVideoCache::Of(const World& world) {
  const DataFolder* data = DataFolder::Of(world);
  if (data == nullptr) return std::nullopt;
  return CrossVideoCache(data->path() / DataFolder::kProductName / kFolder);
}

fs::path CrossVideoCache::PathFor(std::string_view url) const { return folder_ / (Sha256Hex(url) + kExtension); }

bool CrossVideoCache::Has(std::string_view url) const {
  // With an error code, a path that cannot be examined reads as not cached instead of throwing.
  std::error_code error;
  return fs::is_regular_file(PathFor(url), error);
}

bool CrossVideoCache::Store(std::string_view url, std::string_view bytes) const {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    log::Error("cross promotion: cannot make the video folder {}: {}", folder_.string(), error.message());
    return false;
  }
  const fs::path file = PathFor(url);
  fs::path partial = file;
  // Gives <hash>.mp4.part in the same folder, so the rename stays on one file system.
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      log::Error("cross promotion: cannot write the video {}", partial.string());
      // Closed before removal, since some systems refuse to delete an open file.
      out.close();
      fs::remove(partial, error);
      return false;
    }
  }
  // The block above has ended, so the stream is closed before its file is renamed.
  fs::rename(partial, file, error);
  if (error) {
    log::Error("cross promotion: cannot keep the video {}: {}", file.string(), error.message());
    fs::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace bf
