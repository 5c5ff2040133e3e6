#pragma once
// The "-"-joined lists of the settings store: id lists ("1-3-2") and string
// lists, and the pose lists of the catalogue.
#include <string>
#include <string_view>
#include <vector>

namespace bf {

// Every piece between dashes, empty pieces included ("" gives one empty piece).
std::vector<std::string> SplitOnDash(std::string_view text);
// Item 0, then "-" and each further item.
std::string JoinWithDash(const std::vector<std::string>& items);
std::string JoinWithDash(const std::vector<int>& ids);
// The decimal ints of a stored id list, in order. A piece that is not a
// decimal int is left out with an error line naming `key`.
std::vector<int> ParseIdList(std::string_view text, std::string_view key);

}  // namespace bf
