#pragma once
// Base64 text of bytes and back (the standard alphabet, with padding).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// One line, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// ASCII white space anywhere is skipped (a file edited by hand may end in a
// line break); anything else outside the alphabet, a length that is not a
// multiple of four or misplaced padding gives none.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace bf
