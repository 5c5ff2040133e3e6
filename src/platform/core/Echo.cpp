#include "platform/core/Echo.h"

#include <fmt/format.h>

#include <algorithm>

namespace bf {

std::string Echo(std::string_view value, std::size_t maxBytes) {
  std::size_t cut = std::min(value.size(), maxBytes);
  // Never end inside a UTF-8 sequence: back up over continuation bytes.
  if (cut < value.size()) {
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string shown;
  shown.reserve(cut);
  for (char c : value.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (cut < value.size()) shown += fmt::format("... ({} bytes)", value.size());
  return shown;
}

}  // namespace bf
