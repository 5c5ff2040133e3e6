/*
 * Parses a promotion list into games in rotation order and moves a CrossInfo position through it.
 * Parse keeps only games with at least one creative, which is what lets the stepping methods take
 * the first one unchecked. First needs a catalogue that is not empty. Refreshed, NextByDay and
 * NextByClick index without bounds checks, so a stored position has to pass Fits before it reaches
 * them.
 */
#include "services/CrossCatalogue.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace bf {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest package name the stores accept.
constexpr std::size_t kMaxPackageName = 150;

}  // namespace

// partStart is true at the beginning and after each dot, so a leading dot, a double dot and a
// trailing dot are all refused. "com.example.game" counts three parts and passes; "game" counts
// one and fails, as does "com.2048" because a part starts with a digit.
bool CrossCatalogue::IsPackageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPackageName) return false;
  int parts = 0;
  bool partStart = true;
  for (const char c : name) {
    if (c == '.') {
      if (partStart) return false;  // empty part
      partStart = true;
      continue;
    }
    if (partStart) {
      if (!IsLetter(c)) return false;
      partStart = false;
      ++parts;
      continue;
    }
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  }
  return !partStart && parts >= 2;
}

std::optional<CrossCatalogue> CrossCatalogue::Parse(std::string_view text, std::string_view name) {
  // Ordered: the order of the keys is the order of the rotation.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  // Parsing is told not to throw; malformed text yields a discarded value, which is not an object
  // and so ends here too.
  if (!j.is_object()) {
    log::Warn("cross promotion: {} is not a JSON object of address lists; ignored", name);
    return std::nullopt;
  }
  std::vector<CrossGame> games;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_array()) {
      log::Warn("cross promotion: {} maps {} to something else than a list; the catalogue is ignored", name,
                it.key());
      return std::nullopt;
    }
    CrossGame game{it.key(), {}};
    for (const auto& address : it.value()) {
      if (!address.is_string()) {
        log::Warn("cross promotion: {} lists something else than an address for {}; the catalogue is ignored",
                  name, it.key());
        return std::nullopt;
      }
      game.contents.push_back(address.get<std::string>());
    }
    // A wrong type above rejects the whole catalogue, but a bad name or an empty list drops just
    // that game. If every game is dropped, or the object was empty, the result is an empty
    // catalogue rather than none, so test empty() before calling First.
    if (!IsPackageName(game.app)) {
      log::Warn("cross promotion: {} names a game \"{}\" that is not a package name; left out", name, game.app);
      continue;
    }
    if (game.contents.empty()) {
      log::Warn("cross promotion: {} has no creative for {}; left out", name, game.app);
      continue;
    }
    games.push_back(std::move(game));
  }
  return CrossCatalogue(std::move(games));
}

CrossInfo CrossCatalogue::First() const {
  const CrossGame& game = games_.front();
  CrossInfo info;
  info.crossApp = game.app;
  info.contentUrl = game.contents.front();
  info.countContent = static_cast<int>(game.contents.size());
  info.countCross = static_cast<int>(games_.size());
  return info;
}

// The stored counts may be smaller than the catalogue's but not larger. A position made with 3
// games fits a catalogue of 5 and goes on rotating through the first 3; one made with 5 does not
// fit a catalogue of 3. The range tests on indexCross must stay ahead of the subscript.
bool CrossCatalogue::Fits(const CrossInfo& info) const {
  const int games = static_cast<int>(games_.size());
  if (info.countCross < 1 || info.countCross > games) return false;
  if (info.indexCross < 0 || info.indexCross >= info.countCross) return false;
  const CrossGame& game = games_[static_cast<std::size_t>(info.indexCross)];
  const int contents = static_cast<int>(game.contents.size());
  if (game.app != info.crossApp) return false;
  if (info.countContent < 1 || info.countContent > contents) return false;
  return info.indexContent >= 0 && info.indexContent < info.countContent;
}

CrossInfo CrossCatalogue::Refreshed(CrossInfo info) const {
  info.contentUrl = games_[static_cast<std::size_t>(info.indexCross)].contents[static_cast<std::size_t>(info.indexContent)];
  return info;
}

// With two creatives, index 0 moves to 1, and the next step goes to creative 0 of the following
// game.
void CrossCatalogue::NextByDay(CrossInfo& info) const {
  if (info.indexContent + 1 < info.countContent) {
    info.indexContent += 1;
    info.contentUrl = Refreshed(info).contentUrl;
    return;
  }
  NextByClick(info);
}

void CrossCatalogue::NextByClick(CrossInfo& info) const {
  info.indexContent = 0;
  // Wraps at the position's own game count: with countCross 3, index 2 goes back to 0. A single
  // game wraps onto itself. countCross stays as stored, while countContent is taken afresh from
  // the game reached.
  info.indexCross = info.indexCross + 1 >= info.countCross ? 0 : info.indexCross + 1;
  const CrossGame& game = games_[static_cast<std::size_t>(info.indexCross)];
  info.crossApp = game.app;
  info.contentUrl = game.contents.front();
  info.countContent = static_cast<int>(game.contents.size());
}

}  // namespace bf
