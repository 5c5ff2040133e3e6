/*
 * Stores a picture as a PNG under the data folder, named by the device's local time, then reports
 * the outcome to the world's listener if there is one. Failures are logged and become an empty
 * optional, so listener and caller get the same answer.
 */
#include "platform/window/PlayerScreenshots.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceClock.h"
#include "platform/render/PngFile.h"

namespace bf {

namespace fs = std::filesystem;

fs::path FreeScreenshotPath(const fs::path& folder, const DateTime& local) {
  const std::string stem = fmt::format("bonefall-{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", local.Year(), local.Month(),
                                       local.Day(), local.Hour(), local.Minute(), local.Second());
  std::error_code ec;
  fs::path candidate = folder / (stem + ".png");
  // With the plain name and "-2" both taken, the result ends in "-3". A failed lookup counts as
  // not existing, which ends the search.
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = folder / fmt::format("{}-{}.png", stem, n);
  return candidate;
}

std::optional<fs::path> SavePlayerScreenshot(World& world, const PngImage& image) {
  std::optional<fs::path> saved;
  if (const DataFolder* data = DataFolder::Of(world); data == nullptr) {
    log::Warn("screenshot not kept: this game keeps no data folder");
  } else {
    const fs::path folder = data->path() / "screenshots";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = FreeScreenshotPath(folder, DeviceClock::Of(world).LocalNow());
    // FreeScreenshotPath uses an error code of its own, so this one still holds the result of
    // making the folder.
    if (ec) {
      log::Error("screenshot not kept: {} cannot be made ({})", folder.string(), ec.message());
    } else if (!WritePng(file, image)) {
      log::Error("screenshot could not be written to {}", file.string());
    } else {
      log::Info("screenshot saved to {}", file.string());
      saved = file;
    }
  }
  // Reached on failure too, so the listener can also show that nothing was saved.
  if (auto* listener = world.GetService<ScreenshotListener>()) listener->OnScreenshot(saved);
  return saved;
}

}  // namespace bf
