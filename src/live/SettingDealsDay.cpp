/*
 * Creates a drawn set of deals, turns it into JSON text and back, and checks it against the deals
 * list. ToJson and FromJson share their key names and kTimeFormat, so a change to one needs the
 * same change in the other. FromJson checks only the shape and types of the text; ProblemWith
 * judges the values, so a restored set needs both before it is offered.
 */
#include "live/SettingDealsDay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "live/DataChildDealsOfTheDay.h"
#include "platform/core/ContentJson.h"
#include "time/DateFormat.h"

namespace bf {

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd\\THH:mm:ss";

std::vector<int> ReadIds(const nlohmann::json& document, const char* key) {
  const auto& list = document.at(key);
  // Iterating a lone number would yield it as a single element, so anything but an array has to be
  // refused before the loop.
  if (!list.is_array()) throw ContentError(std::string(key) + " is not an array");
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const auto& id : list) ids.push_back(ContentValue<int>(id));
  return ids;
}

}  // namespace

SettingDealsDay SettingDealsDay::Drawn(const DateTime& now, std::vector<int> positions) {
  SettingDealsDay set;
  // The saved format stops at seconds, so the start is cut to whole seconds to match what a reload
  // gives.
  set.timeStartDealsDay = now.WholeSeconds();
  // Must be read before the move below, which may leave `positions` empty.
  set.count = static_cast<int>(positions.size());
  set.indexsReward = std::move(positions);
  return set;
}

std::string SettingDealsDay::ToJson() const {
  // ordered_json writes keys in the order they are added; the plain json type would sort them.
  nlohmann::ordered_json document;
  document["timeStartDealsDay"] = FormatDate(timeStartDealsDay, kTimeFormat);
  document["refreshTimes"] = refreshTimes;
  document["lifeTimes"] = lifeTimes;
  document["indexsReward"] = indexsReward;
  document["count"] = count;
  document["indexsRewarded"] = indexsRewarded;
  return document.dump();
}

std::optional<SettingDealsDay> SettingDealsDay::FromJson(std::string_view text) {
  const std::optional<nlohmann::json> document = ParseContentJson(text, "MyDealsOfTheDay");
  if (!document || !document->is_object()) return std::nullopt;
  // A missing key or a bad list throws part way through; both handlers return none, so a
  // half-filled set does not get out.
  try {
    SettingDealsDay set;
    const auto& time = document->at("timeStartDealsDay");
    if (!time.is_string()) return std::nullopt;
    const std::optional<DateTime> start = ParseDate(time.get<std::string>(), kTimeFormat);
    if (!start) return std::nullopt;
    set.timeStartDealsDay = *start;
    set.refreshTimes = ContentValue<int>(document->at("refreshTimes"));
    set.lifeTimes = ContentValue<int>(document->at("lifeTimes"));
    set.indexsReward = ReadIds(*document, "indexsReward");
    set.count = ContentValue<int>(document->at("count"));
    set.indexsRewarded = ReadIds(*document, "indexsRewarded");
    return set;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // a key missing
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string SettingDealsDay::ProblemWith(const std::vector<DataChildDealsOfTheDay>& deals) const {
  if (lifeTimes <= 0 || refreshTimes < lifeTimes) return "its hours on offer and to the next draw make no sense";
  // An empty set fails here, as does a count of 4 with three positions.
  if (count <= 0 || count != static_cast<int>(indexsReward.size())) return "its count is not its number of deals";
  for (std::size_t i = 0; i < indexsReward.size(); ++i) {
    const int position = indexsReward[i];
    if (!IsDealUsable(deals, position)) return "deal position " + std::to_string(position) + " is not in the deals file";
    // Searches just the entries before i: in [3,0,3], i = 2 finds the 3 at index 0 and reports it.
    if (std::find(indexsReward.begin(), indexsReward.begin() + static_cast<long>(i), position) !=
        indexsReward.begin() + static_cast<long>(i)) {
      return "deal position " + std::to_string(position) + " is drawn twice";
    }
  }
  return {};
}

bool SettingDealsDay::IsClaimed(int id) const {
  return std::find(indexsRewarded.begin(), indexsRewarded.end(), id) != indexsRewarded.end();
}

}  // namespace bf
