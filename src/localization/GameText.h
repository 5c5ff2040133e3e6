#pragma once
// One entry of a language table.
#include <string>

namespace bf {

struct GameText {
  std::string font;  // the files carry no font column: always empty
  std::string name;  // the text id as written in the file
  std::string text;  // line breaks already expanded
};

}  // namespace bf
