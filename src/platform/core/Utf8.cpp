/*
 * Checks for well-formed UTF-8 in one pass: the lead byte gives the sequence length, each
 * continuation byte adds six bits, and the finished code point must suit that length. Empty text
 * is valid.
 */
#include "platform/core/Utf8.h"

#include <cstdint>

namespace bf {

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length;
    std::uint32_t codepoint;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codepoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codepoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codepoint = lead & 0x07u;
    } else {
      return false;
    }
    // A sequence cut short by the end fails here, before the loop could read past it.
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      codepoint = (codepoint << 6) | (next & 0x3Fu);
    }
    // Indexed by length. C0 80 decodes to 0, below 0x80, so it is refused.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codepoint < kSmallest[length] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace bf
