#pragma once
// The desktop's stand-in for a phone's local notifications: channels, and
// notifications scheduled for a local date and time. What is scheduled is kept
// in notifications.json in the data folder (in memory for a game without one)
// and delivered while the game runs, in the foreground or the background,
// through the desktop's notification service when one is reachable, else only
// logged. A desktop has no scheduler for a closed game: reminders that fell
// due while it was closed are dropped at the next launch, with a log line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/device/DesktopNotifier.h"

namespace bf {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  std::string title;
  std::string body;
  std::string group;          // the channel it belongs to
  DateTime deliveryTime;      // device local time
  std::string smallIcon;
  std::string largeIcon;
  bool autoCancel = true;     // gone from the tray once tapped
  std::optional<int> badgeNumber;
  bool reschedule = false;    // scheduled again after a restart of the device
};

class LocalNotifications : public Component {
 public:
  static constexpr const char* kFileName = "notifications.json";

  void Awake() override;
  void Update() override;

  // Sets up the channels; notifications can be made from then on.
  void Initialize(std::vector<NotificationChannel> channels);
  bool initialized() const { return initialized_; }
  // A notification to fill in; none before Initialize.
  std::optional<LocalNotification> CreateNotification() const;
  // Keeps it for delivery; false (logged) when it names no known channel.
  bool Schedule(LocalNotification notification);
  void CancelAll();

  // Waiting for delivery, soonest first.
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
  // Delivered in this launch, oldest first.
  const std::vector<LocalNotification>& delivered() const { return delivered_; }
  // Replaces the desktop's notification service (tests).
  void UseNotifier(std::unique_ptr<DesktopNotifier> notifier) { notifier_ = std::move(notifier); }

 private:
  void Load();
  void Save();
  void Deliver(const LocalNotification& notification);
  bool KnowsChannel(const std::string& id) const;
  DateTime Now() const;

  bool initialized_ = false;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> scheduled_;
  std::vector<LocalNotification> delivered_;
  std::optional<std::filesystem::path> file_;
  std::unique_ptr<DesktopNotifier> notifier_ = std::make_unique<NotifySendNotifier>();
};

}  // namespace bf
