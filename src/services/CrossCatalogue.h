#pragma once
// One cross-promotion catalogue from the remote configuration: the promoted
// games in rotation order, each with its creatives (icon, video or banner
// addresses) in order. The text is a JSON object from package name to an
// array of addresses; the order of its keys is the rotation order.
//
// Positions (CrossInfo) walk it one creative per day and then on to the next
// game, wrapping after the last one. A stored position keeps the game count it
// was made with, as earlier launches stored it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/CrossInfo.h"

namespace bf {

struct CrossGame {
  std::string app;                    // package name
  std::vector<std::string> contents;  // creative addresses, never empty
};

class CrossCatalogue {
 public:
  CrossCatalogue() = default;
  explicit CrossCatalogue(std::vector<CrossGame> games) : games_(std::move(games)) {}

  // None (logged with `name`) when the text is not a JSON object whose every
  // value is an array of texts. Games with a malformed package name or no
  // creative are left out, each with a log line.
  static std::optional<CrossCatalogue> Parse(std::string_view text, std::string_view name);
  // Letters, digits and '_' in at least two dot-separated parts, each starting with a letter.
  static bool IsPackageName(std::string_view name);

  const std::vector<CrossGame>& games() const { return games_; }
  bool empty() const { return games_.empty(); }

  // The first creative of the first game; the catalogue must not be empty.
  CrossInfo First() const;
  // Every index and count of `info` names a game and creative this catalogue
  // has, and its game is the one at its index.
  bool Fits(const CrossInfo& info) const;
  // `info` (which fits) with its address taken from this catalogue, so a
  // creative moved to another address is found at the new one.
  CrossInfo Refreshed(CrossInfo info) const;
  // The next creative of the same game, else the first of the next game.
  void NextByDay(CrossInfo& info) const;
  // Straight to the first creative of the next game.
  void NextByClick(CrossInfo& info) const;

 private:
  std::vector<CrossGame> games_;
};

}  // namespace bf
