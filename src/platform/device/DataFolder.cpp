/*
 * Finds a world's data folder among its services and tells whether a file name is plain.
 */
#include "platform/device/DataFolder.h"

#include "platform/core/World.h"

namespace bf {

const DataFolder* DataFolder::Of(const World& world) { return world.GetService<DataFolder>(); }

bool DataFolder::IsPlainFileName(std::string_view name) {
  // The explicit length keeps the NUL in the set; without it the view would end at the backslash.
  constexpr std::string_view kSeparators("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace bf
