#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace bf {
namespace {

Sprite LoadFrom(const std::string& path, const Resources& resources) {
  Sprite s;
  s.path = path;
  const std::size_t slash = path.rfind('/');
  s.name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (auto file = resources.Resolve(path, {".png"})) {
    s.file = *file;
    s.pixelSize = PngPixelSize(*file);
  }
  if (!s.valid()) log::Error("sprite {}: no readable PNG", path);
  return s;
}

std::uint32_t BigEndian(const unsigned char* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

}  // namespace

Vec2 PngPixelSize(const std::filesystem::path& file) {
  // Signature (8 bytes), IHDR length and type (8), then width and height.
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return Vec2(0.0f);
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return Vec2(0.0f);
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return Vec2(0.0f);
  return Vec2(static_cast<float>(BigEndian(&header[16])), static_cast<float>(BigEndian(&header[20])));
}

Sprite Sprite::Load(const std::string& path) { return LoadFrom(path, World::Current().resources()); }

void FieldCodec<Sprite>::Read(const nlohmann::json& j, Sprite& v, LoadContext& ctx) {
  v = j.is_string() && !j.get<std::string>().empty() ? LoadFrom(j.get<std::string>(), ctx.resources()) : Sprite{};
}

}  // namespace bf
