#pragma once
// The game's one typeface (DejaVu Sans, Latin and Cyrillic), for measuring and
// breaking text anywhere, headless included. Sizes are in any unit: a size of
// s gives lines s units high. When the font file is missing, text is measured
// with a fixed advance per character and one log line says so.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

struct _TTF_Font;

namespace bf {

class Font {
 public:
  static Font& Default();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return font_ != nullptr; }
  // Width of one line (no breaks) at `size`.
  float LineWidth(std::string_view utf8, float size) const;
  float LineHeight(float size) const { return size * lineFactor_; }
  // Lines after "\n" breaks and word wrap at `maxWidth` (0: no wrap). A word
  // longer than a line is broken between characters.
  std::vector<std::string> BreakLines(std::string_view utf8, float size, float maxWidth) const;
  // Width and height of the whole block.
  Vec2 Measure(std::string_view utf8, float size, float maxWidth = 0.0f) const;

  // For back-ends: the font opened at a pixel size (kerning off, so drawn
  // widths match measured ones); none when the font is missing.
  _TTF_Font* AtPixelSize(int pixels);

 private:
  explicit Font(std::string path);
  float Advance(std::uint32_t codepoint) const;  // at size 1

  std::string path_;
  _TTF_Font* font_ = nullptr;  // at the reference size, for metrics
  float lineFactor_ = 1.17f;
  mutable std::unordered_map<std::uint32_t, float> advances_;
  std::unordered_map<int, _TTF_Font*> bySize_;
};

// Decodes one UTF-8 code point at `i` and moves past it; bad bytes give U+FFFD.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace bf
