#pragma once
// One entry of the deals file (Data/DealsOfTheDay): a JSON array of objects
// keyed by the field names below. The two kinds come by number or by name
// (any letter case). Claims are stored by ID and looked up by position, so an
// entry is usable only while its ID equals its position in the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/ClaimType.h"
#include "live/DailyType.h"

namespace bf {

struct DataChildDealsOfTheDay {
  DailyType dailyType = DailyType::Coin;  // "DailyType"
  int ID = -1;
  ClaimType claimType = ClaimType::Free;  // "ClaimType"
  int valueCoin = 0;   // paid for a coin deal, or for an item already owned
  int idReward = 0;    // catalogue id of the item
  std::string nameReward;  // shown, and the key of the item's picture
};

// The entries of the file in order, or none (logged) when the text is not a
// JSON array. An entry with a field that does not read is logged and kept
// with ID -1, so it holds its position but is never drawn.
std::optional<std::vector<DataChildDealsOfTheDay>> ReadDealsFile(std::string_view text);

// Whether the entry at `position` can be offered: in range, with ID == position.
bool IsDealUsable(const std::vector<DataChildDealsOfTheDay>& deals, int position);

}  // namespace bf
