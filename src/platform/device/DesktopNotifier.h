#pragma once
// Shows a notification through the desktop's notification service: the
// notify-send helper on a session bus. Where there is none (a server, a
// headless run) nothing is shown and the caller only logs.
#include <string>

namespace bf {

class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // False when no notification service is reachable or the helper would not start.
  virtual bool Show(const std::string& title, const std::string& body, const std::string& icon) = 0;
};

class NotifySendNotifier final : public DesktopNotifier {
 public:
  // A session bus is announced and notify-send is on PATH.
  static bool Reachable();
  bool Show(const std::string& title, const std::string& body, const std::string& icon) override;
};

}  // namespace bf
