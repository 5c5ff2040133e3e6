/*
 * Measures and wraps UTF-8 text by adding up character advances, and hands drawing code SDL_ttf
 * fonts opened at a wanted pixel size. NextCodepoint decodes the text, Advance turns code points
 * into widths, BreakLines wraps by those widths and Measure sums up the resulting lines. Metrics
 * come from one font opened at 64 pixels and are scaled, so wrapping does not depend on the pixel
 * size used for drawing. Without that font, measuring goes on with a fixed advance while
 * AtPixelSize returns null.
 */
#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include "platform/core/Log.h"

namespace bf {

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Metrics are read at this pixel size and scaled; large enough that rounding
// of advances is negligible.
constexpr int kReferencePixels = 64;
// Advance per character, in ems, when the font is missing.
constexpr float kFallbackAdvance = 0.6f;

bool IsSpace(std::uint32_t c) { return c == ' ' || c == '\t'; }
}  // namespace

// `i` must be below text.size() on entry. It moves on by at least one byte whatever the input,
// which is what ends the callers' loops.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    // A cut or broken sequence stops before the offending byte, which is then decoded on its own,
    // so a lost tail cannot swallow the next character.
    if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
      i += k;
      return kReplacement;
    }
    // Six more bits per continuation byte: C3 A9 starts as 3, then 3 * 64 + 41 = 233, U+00E9.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

Font& Font::Default() {
  static Font font(kFontPath);
  return font;
}

Font::Font(std::string path) : path_(std::move(path)) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log::Warn("text: font library failed to start ({}); measuring with a fixed advance", TTF_GetError());
    return;
  }
  font_ = TTF_OpenFont(path_.c_str(), kReferencePixels);
  if (font_ == nullptr) {
    log::Warn("text: font {} not found ({}); measuring with a fixed advance", path_, TTF_GetError());
    return;
  }
  // Widths are sums of single advances, so pair kerning would make drawn text differ from measured
  // text.
  TTF_SetFontKerning(font_, 0);
  lineFactor_ = static_cast<float>(TTF_FontLineSkip(font_)) / kReferencePixels;
}

Font::~Font() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, f] : bySize_) TTF_CloseFont(f);
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (TTF_WasInit() != 0) TTF_Quit();
}

float Font::Advance(std::uint32_t codepoint) const {
  if (font_ == nullptr) return kFallbackAdvance;
  if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
  int advance = 0;
  float value = kFallbackAdvance;
  if (TTF_GlyphMetrics32(font_, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    value = static_cast<float>(advance) / kReferencePixels;
  }
  // A failed lookup is stored as well, as the fallback advance, so it is not repeated.
  advances_[codepoint] = value;
  return value;
}

float Font::LineWidth(std::string_view utf8, float size) const {
  float width = 0.0f;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::uint32_t cp = NextCodepoint(utf8, i);
    if (cp != '\n') width += Advance(cp);
  }
  return width * size;
}

std::vector<std::string> Font::BreakLines(std::string_view utf8, float size, float maxWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    const std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (maxWidth <= 0.0f) {
      lines.emplace_back(paragraph);
    } else {
      // Greedy wrap: `line` holds committed text, a break goes at the last space.
      std::string line;
      float lineWidth = 0.0f;
      std::size_t lastSpace = std::string::npos;  // in `line`
      float widthAtSpace = 0.0f;
      for (std::size_t i = 0; i < paragraph.size();) {
        const std::size_t at = i;
        const std::uint32_t cp = NextCodepoint(paragraph, i);
        const float w = Advance(cp) * size;
        // Spaces may hang over the edge. An empty line takes its first character however wide, or
        // an empty line would be put out before it.
        if (!IsSpace(cp) && lineWidth + w > maxWidth && !line.empty()) {
          if (lastSpace != std::string::npos) {
            std::string rest = line.substr(lastSpace + 1);
            line.resize(lastSpace);
            lines.push_back(std::move(line));
            line = std::move(rest);
            // widthAtSpace includes the space, which is dropped at the break. With 6 units per
            // character and a limit of 25, "ab cd" breaks at d: 24 - 18 leaves 6, the width of the
            // "c" carried over.
            lineWidth -= widthAtSpace;
          } else {
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0.0f;
          }
          lastSpace = std::string::npos;
        }
        if (IsSpace(cp)) {
          lastSpace = line.size();
          widthAtSpace = lineWidth + w;
        }
        line.append(paragraph.substr(at, i - at));
        lineWidth += w;
      }
      // Also reached for an empty paragraph, so blank lines keep their height in Measure.
      lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

Vec2 Font::Measure(std::string_view utf8, float size, float maxWidth) const {
  float width = 0.0f;
  const auto lines = BreakLines(utf8, size, maxWidth);
  for (const auto& line : lines) width = std::max(width, LineWidth(line, size));
  return {width, LineHeight(size) * static_cast<float>(lines.size())};
}

_TTF_Font* Font::AtPixelSize(int pixels) {
  if (font_ == nullptr || pixels <= 0) return nullptr;
  if (auto it = bySize_.find(pixels); it != bySize_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), pixels);
  if (f != nullptr) TTF_SetFontKerning(f, 0);
  // A failed open is remembered as null and not tried again for that size.
  bySize_[pixels] = f;
  return f;
}

}  // namespace bf
