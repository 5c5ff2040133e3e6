#pragma once
// Reminder notifications for the days after the player leaves the game:
// every departure (pause) schedules the twelve day reminders anew and every
// return cancels them, so the days always count from the last departure.
// They go through the platform's notifications (LocalNotifications) on the
// same scene object. One per world, offered as a world service; a second
// copy destroys its scene object.
#include <array>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

namespace bf {

class LocalNotifications;

class NotificationManager : public Component {
 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";
  static constexpr const char* retentionIconName = "icon_0";
  static constexpr const char* retentionLargeIconName = "icon_1";
  static constexpr const char* eventIconName = "alarm";
  static constexpr const char* eventLargeIconName = "icon_1";
  // Days after leaving on which a reminder is delivered.
  static constexpr std::array<int, 12> dayPush = {1, 2, 3, 5, 7, 10, 12, 15, 18, 22, 26, 30};
  static const std::array<const char*, 7> notificationTitles;
  static const std::array<const char*, 7> notificationMessages;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Nothing happens when the platform cannot make a notification; an empty channel means ChannelId.
  void SendNotification(const std::string& title, const std::string& body, const DateTime& deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);
  void RetentionReminderDay(int timePush);
  void ScheduleCurrentNotifications();
  // Today plus `days`, at the current hour and minute, second 0 (device local time).
  DateTime GetNextTimeDays(int days) const;
  // The reminder text of a day: 1 -> 0, 2 -> 1, 4 -> 2, 6 -> 3, any other day -> 4.
  static int IndexOfDay(int day);
  void TestNoti();
  void RetentionReminderSecond(int seconds);
  void RetentionReminderMinutes(int minute);

  // Scene data: schedule the quick test reminders too.
  bool _testNoti = false;

 private:
  DateTime LocalNow() const;

  LocalNotifications* manager_ = nullptr;
};

}  // namespace bf
