#pragma once
// Breaking a label's text into lines. Widths come from a measure function, so
// the same breaking serves the font renderer and headless runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// Width of a UTF-8 run of text at a font size, both in canvas units.
using TextMeasure = std::function<float(std::string_view text, float fontSize)>;

// A stand-in for runs without fonts: every code point is half the size wide.
float ApproximateTextWidth(std::string_view text, float fontSize);

// Lines of `text`: "\n" always breaks; with maxWidth > 0 a line that would be
// wider breaks at its last space, and a single word wider than that breaks
// between code points. Spaces at a soft break are dropped.
std::vector<std::string> BreakLines(std::string_view text, float fontSize, float maxWidth,
                                    const TextMeasure& measure);

}  // namespace bf
