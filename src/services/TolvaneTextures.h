#pragma once
// Pictures the game keeps in <data folder>/Bonefall/<file name>, JPEG-encoded
// (downloaded icons and the like). File names must be plain names; others
// are refused with a log line.
#include <filesystem>
#include <optional>
#include <string_view>

namespace bf {
class World;
struct Texture;
}  // namespace bf

namespace bf::Pravak::Tolvane {

bool isExistsTextureFile(const World& world, std::string_view fileName);
// None when the world has no data folder or the name is not plain.
std::optional<std::filesystem::path> GetPathTextureFile(const World& world, std::string_view fileName);
// Stores the picture unless a file of that name is there already (a picture
// is stored once). True when it was written now.
bool SaveTextureFile(const World& world, std::string_view fileName, const Texture& texture2D);

}  // namespace bf::Pravak::Tolvane
