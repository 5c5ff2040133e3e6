#pragma once
// Where cross promotion stands in one of its catalogues (icons, videos or
// banners): the promoted game, its current creative and the counts the
// rotation wraps at. Stored as one JSON object per kind, members in a fixed
// order so the stored text stays the same from launch to launch.
#include <optional>
#include <string>
#include <string_view>

namespace bf {

struct CrossInfo {
  std::string crossApp;  // package name of the promoted game
  int indexContent = 0;  // the creative inside that game's list
  int indexCross = 0;    // the game among the catalogue's games
  std::string contentUrl;
  int countCross = 0;    // games in the catalogue when this position was made
  int countContent = 0;  // creatives of the current game

  std::string ToJson() const;
  // None when the text is not an object with every member of the right type
  // (a damaged or foreign value counts as no stored position).
  static std::optional<CrossInfo> FromJson(std::string_view text);

  bool operator==(const CrossInfo&) const = default;
};

}  // namespace bf
