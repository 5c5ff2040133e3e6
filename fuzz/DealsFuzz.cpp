// The deals file and the stored set of deals, both arbitrary text: the input
// is split at its first NUL byte into the file and the stored set. Whatever
// they hold, reading never crashes; a set that is accepted for the file
// names only deals that can be offered, and it reads back the same after it
// is written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "live/DataChildDealsOfTheDay.h"
#include "live/SettingDealsDay.h"
#include "platform/core/Log.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view file = input.substr(0, split);
  const std::string_view stored = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  const auto deals = bf::ReadDealsFile(file).value_or(std::vector<bf::DataChildDealsOfTheDay>{});
  for (const bf::DataChildDealsOfTheDay& deal : deals) Check(deal.valueCoin >= 0);
  const auto set = bf::SettingDealsDay::FromJson(stored);
  if (!set) return 0;
  if (set->ProblemWith(deals).empty()) {
    Check(static_cast<int>(set->indexsReward.size()) == set->count);
    for (int position : set->indexsReward) Check(bf::IsDealUsable(deals, position));
  }
  const auto again = bf::SettingDealsDay::FromJson(set->ToJson());
  Check(again.has_value());
  Check(again->timeStartDealsDay == set->timeStartDealsDay && again->refreshTimes == set->refreshTimes &&
        again->lifeTimes == set->lifeTimes && again->indexsReward == set->indexsReward &&
        again->count == set->count && again->indexsRewarded == set->indexsRewarded);
  return 0;
}
