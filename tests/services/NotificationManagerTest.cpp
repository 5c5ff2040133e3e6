/*
 * Drives the reminder scheduler through a whole small world: a preset clock, a temporary data
 * folder and a notifier that records instead of showing. Pausing the world stands for leaving the
 * game and is what schedules reminders; unpausing clears them. Time away is simulated by moving
 * the device clock and then ticking a frame, since the tick is where a due reminder is delivered.
 * Results are read from the live schedule, from the recorded texts and from the saved JSON file,
 * which also carries the schedule from one launch to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/WholeFile.h"
#include "services/NotificationManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes each notification as "title|body|icon" into a list it does not own, so a test can still
// read the list after the notifier has been handed over to the platform component.
class RecordingNotifier final : public DesktopNotifier {
 public:
  explicit RecordingNotifier(std::vector<std::string>& shown) : shown_(shown) {}
  bool Show(const std::string& title, const std::string& body, const std::string& icon) override {
    shown_.push_back(title + "|" + body + "|" + icon);
    return true;
  }

 private:
  std::vector<std::string>& shown_;
};

// A game with its data folder in `folder`, the device showing `local`.
class ReminderGame {
 public:
  ReminderGame(const test::TempDir& folder, DateTime local) {
    auto clock = std::make_unique<PresetDeviceClock>(local, 0, world.time());
    // The world takes ownership of the clock on the next line, so the raw pointer has to be taken
    // first; it stays usable for as long as the world keeps that clock.
    device = clock.get();
    DeviceClock::Use(world, std::move(clock));
    world.SetService(std::make_unique<DataFolder>(folder.path()));
    GameObject* object = world.CreateGameObject("Notification Manager");
    // A component added to an active object starts up inside AddComponent, as the next-launch test
    // relies on. Keeping the object inactive lets the notifier and both components be in place
    // before either of them starts.
    object->SetActive(false);
    platform = object->AddComponent<LocalNotifications>();
    platform->UseNotifier(std::make_unique<RecordingNotifier>(shown));
    manager = object->AddComponent<NotificationManager>();
    object->SetActive(true);
    world.Tick(kFrame);
  }
  // The player leaves for `seconds` (frames keep running, as on a desktop) and comes back.
  void Away(double seconds) {
    world.SetPaused(true);
    for (double t = 0.0; t < seconds; t += 1.0) {
      // The clock moves a full second while the world advances one frame of 1/60 s, so Away(50)
      // costs about fifty ticks. The clock must move before the tick, or the frame would still see
      // the old time.
      device->PassTime(1.0);
      world.Tick(kFrame);
    }
    world.SetPaused(false);
    world.Tick(kFrame);
  }

  World world;
  PresetDeviceClock* device = nullptr;
  LocalNotifications* platform = nullptr;
  NotificationManager* manager = nullptr;
  std::vector<std::string> shown;
};

nlohmann::json SavedFile(const test::TempDir& folder) {
  const auto text = ReadWholeFile(folder / LocalNotifications::kFileName);
  // A file that cannot be read gives null and one that does not parse gives a discarded value,
  // with no exception thrown; is_object() is false for both.
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

TEST(Reminders, DayOfLeavingPicksTheText) {
  // Days 1, 2, 4 and 6 have an index of their own; the other days tried here, 3, 5, 7 and 30,
  // share index 4.
  const std::vector<std::pair<int, int>> dayToIndex = {{1, 0}, {2, 1}, {3, 4}, {4, 2}, {5, 4}, {6, 3}, {7, 4}, {30, 4}};
  for (const auto& [day, index] : dayToIndex) EXPECT_EQ(NotificationManager::IndexOfDay(day), index) << day;
}

TEST(Reminders, LeavingOn31JanuaryAt1840SchedulesTwelveIntoTheFile) {
  test::TempDir folder;
  // The 25 seconds are there to be dropped: the delivery times expected below are all at 18:40:00.
  ReminderGame game(folder, DateTime::Civil(2027, 1, 31, 18, 40, 25));
  game.world.SetPaused(true);

  struct Expected {
    int month, day;
    const char* title;
  };
  // The reminders lie 1, 2, 3, 5, 7, 10, 12, 15, 18, 22, 26 and 30 days after 31 January, in
  // delivery order. Starting on the last day of a month makes all of them cross a month boundary,
  // and the last one cross two.
  const Expected expected[] = {
      {2, 1, "New day <3"},
      {2, 2, "Are you bored? :(((("},
      {2, 3, "Ready to accept the challenge?"},
      {2, 5, "Ready to accept the challenge?"},
      {2, 7, "Ready to accept the challenge?"},
      {2, 10, "Ready to accept the challenge?"},
      {2, 12, "Ready to accept the challenge?"},
      {2, 15, "Ready to accept the challenge?"},
      {2, 18, "Ready to accept the challenge?"},
      {2, 22, "Ready to accept the challenge?"},
      {2, 26, "Ready to accept the challenge?"},
      {3, 2, "Ready to accept the challenge?"},  // 30 days on, February having 28
  };
  const std::vector<LocalNotification>& scheduled = game.platform->scheduled();
  // An assertion and not an expectation, because the loop indexes both lists by the same counter.
  ASSERT_EQ(scheduled.size(), std::size(expected));
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    const LocalNotification& n = scheduled[i];
    EXPECT_EQ(n.deliveryTime, DateTime::Civil(2027, expected[i].month, expected[i].day, 18, 40)) << i;
    EXPECT_EQ(n.title, expected[i].title) << i;
    EXPECT_EQ(n.group, "game_channel0");
    EXPECT_EQ(n.smallIcon, "alarm");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_FALSE(n.badgeNumber.has_value());
  }
  EXPECT_EQ(scheduled[0].body, "Hey! Don't miss your login reward today!");

  const nlohmann::json saved = SavedFile(folder);
  ASSERT_TRUE(saved.is_object());
  ASSERT_EQ(saved["scheduled"].size(), 12u);
  // Times are saved as text without a zone, and index 11 is the last of the twelve, so this also
  // checks that the file keeps the order of the schedule.
  EXPECT_EQ(saved["scheduled"][11]["deliveryTime"], "2027-03-02T18:40:00");
  EXPECT_EQ(saved["channels"].size(), 3u);
}

TEST(Reminders, ComingBackWithinAMinuteDeliversNothingAndLeavingAgainReschedules) {
  test::TempDir folder;
  ReminderGame game(folder, DateTime::Civil(2027, 1, 31, 18, 40));
  game.Away(50.0);
  EXPECT_TRUE(game.shown.empty());
  EXPECT_TRUE(game.platform->scheduled().empty());
  EXPECT_EQ(SavedFile(folder)["scheduled"].size(), 0u);
  // The clock now shows about 18:40:50. That is still the same minute, so with the seconds dropped
  // the first reminder falls on the next day at 18:40 again.
  game.world.SetPaused(true);
  EXPECT_EQ(game.platform->scheduled().size(), 12u);
  EXPECT_EQ(game.platform->scheduled()[0].deliveryTime, DateTime::Civil(2027, 2, 1, 18, 40));
}

TEST(Reminders, AReminderFallingDueWhileAwayIsShownOnce) {
  test::TempDir folder;
  ReminderGame game(folder, DateTime::Civil(2027, 1, 31, 18, 40));
  game.world.SetPaused(true);
  // One second past a full day makes the first reminder due and leaves the second almost a day
  // away, so one of the twelve goes and eleven stay.
  game.device->PassTime(24 * 3600.0 + 1.0);
  game.world.Tick(kFrame);
  // The second frame sees the same due time as the first; a reminder not taken off the schedule on
  // delivery would be shown twice here.
  game.world.Tick(kFrame);
  const std::vector<std::string> expected = {"New day <3|Hey! Don't miss your login reward today!|icon_1"};
  EXPECT_EQ(game.shown, expected);
  EXPECT_EQ(game.platform->scheduled().size(), 11u);
  EXPECT_EQ(SavedFile(folder)["scheduled"].size(), 11u);
}

TEST(Reminders, NextLaunchDropsWhatFellDueWhileClosedAndKeepsTheRest) {
  test::TempDir folder;
  {
    // The inner scope destroys the whole first world before the second is built, so the file in
    // the shared folder is all that passes between them.
    ReminderGame first(folder, DateTime::Civil(2027, 1, 31, 18, 40));
    first.world.SetPaused(true);  // the game is closed while in the background
  }
  test::LogCapture log(test::LogCapture::From::Info);
  GameObject* object = nullptr;
  World world;
  // At 09:00 on 4 February the reminders of the first three days at 18:40 have passed, while the
  // next one, on 5 February, is still ahead: 12 - 3 = 9.
  DeviceClock::Use(world, std::make_unique<PresetDeviceClock>(DateTime::Civil(2027, 2, 4, 9, 0), 0, world.time()));
  world.SetService(std::make_unique<DataFolder>(folder.path()));
  object = world.CreateGameObject("Notifications");
  auto* platform = object->AddComponent<LocalNotifications>();
  // No frame has run yet: the file is loaded and sorted out as the component is added to its
  // active object.
  EXPECT_EQ(platform->scheduled().size(), 9u);  // 1, 2 and 3 February are past
  EXPECT_EQ(log.Count("3 reminder(s) fell due while the game was closed"), 1);
  EXPECT_TRUE(platform->delivered().empty());
}

TEST(Reminders, DamagedFileStartsEmptyAndIsReplaced) {
  test::TempDir folder;
  std::string why;
  // The JSON breaks off inside the array, as after an interrupted write.
  ASSERT_TRUE(WriteWholeFile(folder / LocalNotifications::kFileName, "{\"scheduled\": [", why));
  // The capture has to exist before the game is built, because the damaged file is read and
  // reported during construction.
  test::LogCapture log;
  ReminderGame game(folder, DateTime::Civil(2027, 1, 31, 18, 40));
  EXPECT_EQ(log.Count("is damaged"), 1);
  game.world.SetPaused(true);
  EXPECT_EQ(SavedFile(folder)["scheduled"].size(), 12u);
}

TEST(Reminders, TestRemindersComeOnTheReminderChannelMinutesAndSecondsAhead) {
  test::TempDir folder;
  ReminderGame game(folder, DateTime::Civil(2027, 1, 31, 18, 40));
  // The flag is read when the game is left, so it must be set before the pause. The test reminders
  // come in addition to the daily ones, hence the filter by channel below.
  game.manager->_testNoti = true;
  game.world.SetPaused(true);
  std::vector<std::pair<DateTime, std::string>> tests;
  for (const LocalNotification& n : game.platform->scheduled()) {
    if (n.group == "reminder_channel1") tests.emplace_back(n.deliveryTime, n.body);
  }
  const std::vector<std::pair<DateTime, std::string>> expected = {
      {DateTime::Civil(2027, 1, 31, 18, 40, 30), "You've been away for 30 seconds 🦋"},
      {DateTime::Civil(2027, 1, 31, 18, 41, 10), "You've been away for 70 seconds 🦋"},
      {DateTime::Civil(2027, 1, 31, 18, 41, 40), "You've been away for 100 seconds 🦋"},
      {DateTime::Civil(2027, 1, 31, 19, 22), "You've been away for 42 minutes 🦋"},
      {DateTime::Civil(2027, 1, 31, 19, 23), "You've been away for 43 minutes 🦋"},
  };
  ASSERT_EQ(tests.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(tests[i].second, expected[i].second);
    // Unlike the daily reminders these keep their seconds, so the comparison allows one second
    // either way instead of asking for an exact match.
    EXPECT_LE(std::abs((tests[i].first - expected[i].first).TotalSeconds()), 1.0) << i;
  }
}

}  // namespace
}  // namespace bf
