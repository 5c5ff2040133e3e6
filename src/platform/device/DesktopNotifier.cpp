/*
 * Shows a notification by starting notify-send with the title, the body and an optional icon as
 * separate arguments. Show checks the bus and the program anew on each call and gives false if
 * either is missing or the start fails; only a failed start is logged here.
 */
#include "platform/device/DesktopNotifier.h"

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/ProgramLauncher.h"

namespace bf {

bool NotifySendNotifier::Reachable() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return bus != nullptr && *bus != '\0' && ProgramLauncher::OnPath("notify-send");
}

bool NotifySendNotifier::Show(const std::string& title, const std::string& body, const std::string& icon) {
  if (!Reachable()) return false;
  std::vector<std::string> argv = {"notify-send", std::string("--app-name=") + DataFolder::kProductName};
  if (!icon.empty()) argv.push_back("--icon=" + icon);
  // "--" ends the options: a title that starts with '-' is still a title.
  argv.insert(argv.end(), {"--", title, body});
  std::string why;
  if (!ProgramLauncher::Start(argv, why)) {
    log::Warn("notifications: cannot start notify-send: {}", why);
    return false;
  }
  // Rests on Start alone; nothing here looks at what the helper did afterwards.
  return true;
}

}  // namespace bf
