/*
 * Breaks UTF-8 text into lines in two stages. BreakLines cuts at each "\n" and hands every
 * non-empty piece to BreakParagraph, which appends its lines to the same vector, so order is kept.
 * Fitting is decided by the caller's measure function, while bytes are inspected only to keep code
 * points whole.
 */
#include "platform/ui/TextLayout.h"

namespace bf {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Index just past the code point that starts at i.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

void BreakParagraph(std::string_view para, float fontSize, float maxWidth, const TextMeasure& measure,
                    std::vector<std::string>& out) {
  while (!para.empty()) {
    if (maxWidth <= 0.0f || measure(para, fontSize) <= maxWidth) {
      out.emplace_back(para);
      return;
    }
    // The longest prefix that fits, at least one code point.
    std::size_t fit = NextCodePoint(para, 0);
    // Each try measures the whole prefix instead of adding up single widths, so the measure
    // function sees neighbouring characters together.
    while (fit < para.size()) {
      const std::size_t next = NextCodePoint(para, fit);
      if (measure(para.substr(0, next), fontSize) > maxWidth) break;
      fit = next;
    }
    // Rather break at the last space up to there (a space right after it counts).
    std::size_t cut = fit;
    const std::size_t space = para.substr(0, fit + 1).rfind(' ');
    // With "abc de" and room for three characters, fit is 3 and the space at 3 becomes the cut,
    // leaving "de". A space at 0 is passed over, since cutting there would give an empty line.
    if (space != std::string_view::npos && space > 0) cut = space;
    std::string_view line = para.substr(0, cut);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    out.emplace_back(line);
    para.remove_prefix(cut);
    while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
  }
}

}  // namespace

float ApproximateTextWidth(std::string_view text, float fontSize) {
  float count = 0.0f;
  for (char c : text) {
    if (!IsContinuation(c)) count += 1.0f;
  }
  // "é" is two bytes but counts once, so at size 20 it is 10 wide.
  return count * fontSize * 0.5f;
}

std::vector<std::string> BreakLines(std::string_view text, float fontSize, float maxWidth,
                                    const TextMeasure& measure) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t nl = text.find('\n');
    std::string_view para = text.substr(0, nl);
    // An empty piece still makes a line: "a\n\nb" gives three lines and empty text gives one.
    if (para.empty()) {
      lines.emplace_back();
    } else {
      BreakParagraph(para, fontSize, maxWidth, measure, lines);
    }
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace bf
