/*
 * Fills a settings folder with the entries of a returning player and hands the store over still
 * open.
 */
#include "support/SeenTodaySave.h"

#include "platform/settings/SettingsStore.h"

namespace bf::test {

std::unique_ptr<SettingsStore> SeenTodaySave(const std::filesystem::path& dataFolder) {
  auto save = SettingsStore::OpenFolder(dataFolder).store;
  save->SetString("New", "Choi Lan dau ne");  // not a first launch
  // Day before month: the same 10 March as in the deals below.
  save->SetString("DailyCheckDate", "10/03/2026 00:00:00");
  save->SetInt("CurrentDay", 10);
  // All four deals, 0 to 3, are listed as rewarded too.
  save->SetString("MyDealsOfTheDay",
                  R"({"timeStartDealsDay":"2026-03-10T08:00:00","refreshTimes":72,"lifeTimes":24,)"
                  R"("indexsReward":[0,1,2,3],"count":4,"indexsRewarded":[0,1,2,3]})");
  return save;
}

}  // namespace bf::test
