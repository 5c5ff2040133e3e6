/*
 * Schedules local reminders when the game is paused and clears them when it comes back. Awake
 * claims the single place in the world and finds the platform's notification component; Start
 * registers the channels and then clears what was scheduled before. The day, second and minute
 * reminders differ only in text, time and channel, and all go through SendNotification. Without
 * the platform component manager_ stays null and the entry points return early.
 */
#include "services/NotificationManager.h"

#include <fmt/format.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/LocalNotifications.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<NotificationManager>("NotificationManager")
                             .Field("_testNoti", &NotificationManager::_testNoti)
                             .Register();

constexpr const char* kTestTitle = "Please HELP! 👻";
constexpr int kTestSeconds[] = {30, 70, 100};
constexpr int kTestMinutesAhead[] = {2, 3};

}  // namespace

const std::array<const char*, 7> NotificationManager::notificationTitles = {
    "New day <3",
    "Are you bored? :((((",
    "Stressed?",
    "Relax & Conquer!",
    "Ready to accept the challenge?",
    "Relax & Conquer!",
    "We miss you!",
};

const std::array<const char*, 7> NotificationManager::notificationMessages = {
    "Hey! Don't miss your login reward today!",
    "Why not relax and play🎮",
    "A tiring day is over at last!Just have some fun playing the game and get relaxed!",
    "Unwind with stickman games awaits! Tap to start now.",
    "Go through levels in a row and win rewards. Do you dare to challenge?",
    "The stick are waiting for you!",
    "We have been apart for a long time. Come back to now! 👻",
};

void NotificationManager::Awake() {
  // A refused copy returns before the lookup, so its manager_ stays null and its Start and
  // OnApplicationPause do nothing.
  if (!OfferOnlyCopy(*this, SecondCopy::DestroyObject)) return;
  manager_ = GetComponent<LocalNotifications>();
  if (manager_ == nullptr) log::Warn("notifications: no notification service on \"{}\"; no reminders", name());
}

void NotificationManager::OnDestroy() { world().WithdrawService<NotificationManager>(this); }

void NotificationManager::Start() {
  if (manager_ == nullptr) return;
  manager_->Initialize({{ChannelId, "Game Alerts", "Game notifications"},
                        {NewsChannelId, "News", "News and Events"},
                        {ReminderChannelId, "Reminders", "Reminder notifications"}});
  // Starting the game afresh counts as a return, so reminders left from the last departure are
  // cleared here as well.
  manager_->CancelAll();
  TestNoti();
}

void NotificationManager::OnApplicationPause(bool paused) {
  if (manager_ == nullptr) return;
  // Runs in both directions. On a return it clears the reminders; on a departure it clears the old
  // set before the new one is added, so two departures in a row leave twelve day reminders and not
  // twenty-four.
  manager_->CancelAll();
  if (paused && manager_->initialized()) {
    TestNoti();
    ScheduleCurrentNotifications();
  }
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           const DateTime& deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId,
                                           const std::string& smallIcon, const std::string& largeIcon) {
  if (manager_ == nullptr) return;
  std::optional<LocalNotification> notification = manager_->CreateNotification();
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  notification->group = channelId.empty() ? ChannelId : channelId;
  notification->deliveryTime = deliveryTime;
  notification->smallIcon = smallIcon;
  notification->largeIcon = largeIcon;
  notification->autoCancel = true;
  notification->badgeNumber = badgeNumber;
  notification->reschedule = reschedule;
  // The notification is moved into the scheduler, so every field has to be filled in before this
  // line.
  manager_->Schedule(std::move(*notification));
}

int NotificationManager::IndexOfDay(int day) {
  switch (day) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 6: return 3;
    default: return 4;
  }
}

void NotificationManager::RetentionReminderDay(int timePush) {
  // The same index picks title and message, so the two arrays must stay in step. IndexOfDay
  // returns 0 to 4, inside the seven entries; operator[] does not check the range, so a new case
  // must keep to it. Day 30 falls to the default, 4.
  const auto index = static_cast<std::size_t>(IndexOfDay(timePush));
  SendNotification(notificationTitles[index], notificationMessages[index], GetNextTimeDays(timePush), std::nullopt,
                   false, ChannelId, eventIconName, eventLargeIconName);
}

void NotificationManager::ScheduleCurrentNotifications() {
  for (const int day : dayPush) RetentionReminderDay(day);
}

DateTime NotificationManager::GetNextTimeDays(int days) const {
  const DateTime now = LocalNow();
  // Rebuilding the time without its seconds puts the reminder on the full minute: leaving on the
  // 14th at 18:42:37 with days = 3 gives the 17th at 18:42:00. The days are added to the finished
  // date, since adding them to the day number could run past the end of the month.
  return DateTime::Civil(now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute()).AddDays(days);
}

void NotificationManager::TestNoti() {
  if (!_testNoti) return;
  // Every caller in this class cancels all notifications first, so repeated pauses do not pile up
  // test reminders.
  for (const int seconds : kTestSeconds) RetentionReminderSecond(seconds);
  for (const int ahead : kTestMinutesAhead) RetentionReminderMinutes(LocalNow().Minute() + ahead);
}

// The test reminders are due a span from now: they are set on the device's
// local clock like every other one, so a zone east or west of UTC does not
// move them by hours.
void NotificationManager::RetentionReminderSecond(int seconds) {
  SendNotification(kTestTitle, fmt::format("You've been away for {} seconds 🦋", seconds),
                   LocalNow().AddSeconds(seconds), std::nullopt, false, ReminderChannelId, "", "");
}

void NotificationManager::RetentionReminderMinutes(int minute) {
  SendNotification(kTestTitle, fmt::format("You've been away for {} minutes 🦋", minute),
                   LocalNow().AddSeconds(minute * 60.0), std::nullopt, false, ReminderChannelId, "", "");
}

DateTime NotificationManager::LocalNow() const { return DeviceClock::Of(world()).LocalNow(); }

}  // namespace bf
