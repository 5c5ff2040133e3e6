#pragma once
// A save in `dataFolder` of a player who has played before and has seen
// today's (10 March 2026's) daily reward and claimed its deals, so no panel
// opens over the screens a window test looks at. Run the game with
// --clock "2026-03-10 09:00:00" on it.
#include <filesystem>
#include <memory>

#include "platform/settings/SettingsStore.h"

namespace bf::test {

// The save, still open for the test's own settings; close it before the game runs.
std::unique_ptr<SettingsStore> SeenTodaySave(const std::filesystem::path& dataFolder);

}  // namespace bf::test
