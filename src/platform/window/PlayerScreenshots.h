#pragma once
// The player's screenshots: F12 keeps the frame just drawn as a PNG in the
// data folder's "screenshots/", named by the device's date and time
// ("bonefall-2026-12-24_19-05-33.png", "-2" and on for more in one second).
// The window host takes them; whoever shows the notice listens as the
// world's ScreenshotListener.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace bf {

class World;
struct PngImage;

class ScreenshotListener {
 public:
  virtual ~ScreenshotListener() = default;
  // `file` is the picture written; none when it could not be (logged).
  virtual void OnScreenshot(const std::optional<std::filesystem::path>& file) = 0;
};

// A file name in `folder` for a picture taken at `local` that no file has yet.
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const DateTime& local);

// Writes `image` as the player's screenshot of `world` and tells its
// listener; none without a data folder or when the file cannot be written.
std::optional<std::filesystem::path> SavePlayerScreenshot(World& world, const PngImage& image);

}  // namespace bf
