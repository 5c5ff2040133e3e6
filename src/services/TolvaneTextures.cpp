/*
 * Maps file names to paths inside the product folder of the data folder, and looks for or writes
 * JPEG pictures there. The existence test and the save both take their path from
 * GetPathTextureFile, so a refused name or a missing data folder makes both return false.
 */
#include "services/TolvaneTextures.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/render/JpegFile.h"
#include "platform/render/Texture.h"

namespace bf::Pravak::Tolvane {

namespace fs = std::filesystem;

std::optional<fs::path> GetPathTextureFile(const World& world, std::string_view fileName) {
  // Checked first, because the name is appended to the path unchanged below.
  if (!DataFolder::IsPlainFileName(fileName)) {
    log::Error("Tolvane: picture \"{}\" is not a plain file name", fileName);
    return std::nullopt;
  }
  const DataFolder* folder = DataFolder::Of(world);
  if (folder == nullptr) {
    log::Error("Tolvane: no data folder for picture \"{}\"", fileName);
    return std::nullopt;
  }
  return folder->path() / DataFolder::kProductName / fs::path(std::string(fileName));
}

bool isExistsTextureFile(const World& world, std::string_view fileName) {
  const auto file = GetPathTextureFile(world, fileName);
  // With an error_code a filesystem error gives false instead of an exception.
  std::error_code error;
  return file && fs::is_regular_file(*file, error);
}

bool SaveTextureFile(const World& world, std::string_view fileName, const Texture& texture2D) {
  const auto file = GetPathTextureFile(world, fileName);
  if (!file) return false;
  std::error_code error;
  if (!fs::is_directory(file->parent_path(), error)) {
    log::Error("chưa có thư mục {}", DataFolder::kProductName);
    fs::create_directories(file->parent_path(), error);
  }
  // Anything of that name blocks the write, even a directory.
  if (fs::exists(*file, error)) {
    log::Error("Ảnh {} đã có rồi!!", fileName);
    return false;
  }
  log::Error("Ảnh {} chưa có!!", fileName);
  if (!WriteJpeg(*file, texture2D.width, texture2D.height, texture2D.rgba)) {
    log::Error("Tolvane: cannot store picture {}", file->string());
    return false;
  }
  return true;
}

}  // namespace bf::Pravak::Tolvane
