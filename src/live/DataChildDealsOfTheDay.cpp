/*
 * Turns the text of the deals file into a list whose indexes match the entries' places in the
 * file. ReadEntry and its helpers throw a ContentError for a bad field; ReadDealsFile catches it
 * per entry, logs it and puts a default deal in that place, so one bad entry neither shifts nor
 * loses the others. IsDealUsable is the test that later keeps such entries from being offered.
 */
#include "live/DataChildDealsOfTheDay.h"

#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "services/TolvaneValues.h"

namespace bf {

namespace {

constexpr char kSource[] = "Data/DealsOfTheDay";

// A kind given by its number or its name.
template <class E>
E ReadKind(const nlohmann::json& entry, const char* key) {
  const auto it = entry.find(key);
  // The messages have no subject because ReadDealsFile puts "deal N" in front of them.
  if (it == entry.end()) throw ContentError(std::string("has no \"") + key + "\"");
  if (it->is_string()) {
    if (auto named = Pravak::Tolvane::ToEnum<E>(it->get<std::string>())) return *named;
    throw ContentError(std::string("\"") + key + "\" names no kind: " + it->get<std::string>());
  }
  const int number = ContentValue<int>(*it);
  const auto& names = EnumNames<E>::Names();
  // The number is cast only after it matches a listed value, so 4 reads as StickMan for DailyType
  // while 5 is refused.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (EnumNames<E>::Value(i) == number) return static_cast<E>(number);
  }
  throw ContentError(std::string("\"") + key + "\" is no kind: " + std::to_string(number));
}

template <class T>
T ReadValue(const nlohmann::json& entry, const char* key, T fallback) {
  // Only an absent key gives the fallback; a key with a value of the wrong type throws, and the
  // entry is dropped from the offers.
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  try {
    return ContentValue<T>(*it);
  } catch (const ContentError& e) {
    throw ContentError(std::string("\"") + key + "\" " + e.what());
  }
}

DataChildDealsOfTheDay ReadEntry(const nlohmann::json& entry) {
  if (!entry.is_object()) throw ContentError("is not an object");
  DataChildDealsOfTheDay deal;
  deal.dailyType = ReadKind<DailyType>(entry, "DailyType");
  deal.claimType = ReadKind<ClaimType>(entry, "ClaimType");
  deal.ID = ReadValue<int>(entry, "ID", -1);
  deal.valueCoin = ReadValue<int>(entry, "valueCoin", 0);
  deal.idReward = ReadValue<int>(entry, "idReward", 0);
  deal.nameReward = ReadValue<std::string>(entry, "nameReward", "");
  if (deal.valueCoin < 0) throw ContentError("\"valueCoin\" is negative");
  return deal;
}

}  // namespace

std::optional<std::vector<DataChildDealsOfTheDay>> ReadDealsFile(std::string_view text) {
  const std::optional<nlohmann::json> document = ParseContentJson(text, kSource);
  if (!document) return std::nullopt;
  if (!document->is_array()) {
    log::Error("{}: wants a JSON array of deals, got {}", kSource, document->type_name());
    return std::nullopt;
  }
  std::vector<DataChildDealsOfTheDay> deals;
  deals.reserve(document->size());
  for (const nlohmann::json& entry : *document) {
    // Each pass adds exactly one element, even on failure, so the size before the push is the
    // entry's place in the file.
    const int position = static_cast<int>(deals.size());
    try {
      deals.push_back(ReadEntry(entry));
    } catch (const ContentError& e) {
      log::Error("{}: deal {} {}; it is never offered", kSource, position, e.what());
      deals.push_back({});
      continue;
    }
    // A mismatch is only logged and the entry stays in the list: ID 4 at position 3 fails
    // IsDealUsable, while the entries after it keep their places.
    if (deals.back().ID != position) {
      log::Error("{}: deal {} has the ID {}; claims are kept by position, so it is never offered", kSource, position,
                 deals.back().ID);
    }
  }
  return deals;
}

bool IsDealUsable(const std::vector<DataChildDealsOfTheDay>& deals, int position) {
  return position >= 0 && position < static_cast<int>(deals.size()) && deals[position].ID == position;
}

}  // namespace bf
