/*
 * Turns dash-joined text into lists and back. ParseIdList reads through SplitOnDash, and the int
 * overload of JoinWithDash writes through the string one, so both directions share one separator.
 * Since a dash always separates, ids must not be negative and strings must hold no dash if a list
 * is to read back unchanged.
 */
#include "profile/ListEncoding.h"

#include <charconv>

#include "platform/core/Log.h"

namespace bf {

std::vector<std::string> SplitOnDash(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t dash = text.find('-', start);
    if (dash == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, dash - start));
    start = dash + 1;
  }
}

std::string JoinWithDash(const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += '-';
    joined += items[i];
  }
  return joined;
}

std::string JoinWithDash(const std::vector<int>& ids) {
  std::vector<std::string> items;
  items.reserve(ids.size());
  for (int id : ids) items.push_back(std::to_string(id));
  return JoinWithDash(items);
}

std::vector<int> ParseIdList(std::string_view text, std::string_view key) {
  std::vector<int> ids;
  for (const std::string& piece : SplitOnDash(text)) {
    int id = 0;
    const char* end = piece.data() + piece.size();
    auto [at, error] = std::from_chars(piece.data(), end, id);
    // The whole piece must be one number: "12x" stops early, and an empty or overflowing piece
    // fails too. "1-x-3" yields 1 and 3.
    if (piece.empty() || error != std::errc() || at != end) {
      log::Error("profile: '{}' holds '{}', which is not an id; the piece is skipped", key, piece);
      continue;
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace bf
