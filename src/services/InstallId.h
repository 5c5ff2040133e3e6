#pragma once
// The analytics user id: a random id made on the first launch and kept in
// the data folder (install_id.txt), so it names this install of the game and
// nothing about the device or the player. A damaged or missing file gets a
// new id; a game without a data folder gets a fresh id every launch.
#include <string>

namespace bf {

class World;

namespace InstallId {
inline constexpr const char* kFileName = "install_id.txt";
// 32 lower-case hexadecimal digits.
std::string Of(World& world);
bool IsWellFormed(const std::string& id);
}  // namespace InstallId

}  // namespace bf
