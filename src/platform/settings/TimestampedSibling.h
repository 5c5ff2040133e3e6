#pragma once
// Names for the copies kept next to the save: "settings.db.broken-20250131-154502",
// "settings.db.before-reset-20250131-154502". The time is UTC, so the names sort by
// when they were made; a copy made in the same second gets "-2", "-3"... appended.
#include <filesystem>
#include <string_view>

namespace bf {

// `file` + "." + `label` + "-" + the UTC time, not yet taken by another file.
std::filesystem::path TimestampedSibling(const std::filesystem::path& file, std::string_view label);

}  // namespace bf
