#pragma once
// Outside text (a command-line value, a path, a web server's header) as a
// message may quote it: at most `maxBytes` bytes, never cut inside a UTF-8
// sequence (then "..." and its length), control characters as '?', so a bad
// value never floods the terminal, steers it, or breaks the message's one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace bf {

inline constexpr std::size_t kEchoedBytes = 200;

std::string Echo(std::string_view value, std::size_t maxBytes = kEchoedBytes);

}  // namespace bf
