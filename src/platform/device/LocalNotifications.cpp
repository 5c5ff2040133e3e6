/*
 * Keeps reminders sorted by local delivery time and hands them to the desktop notifier when they
 * fall due. Awake finds the file and loads what is still ahead; Initialize must then set up
 * channels before Schedule accepts anything. Update checks the front of the list, takes out what
 * is due and passes it to Deliver. Changes to the channels or the list are followed by Save, which
 * rewrites the whole file.
 */
#include "platform/device/LocalNotifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/WholeFile.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<LocalNotifications>("LocalNotifications").Register();

// Fixed-width text such as 2024-03-05T09:07:00, which ReadTime reads back. It carries no zone,
// since delivery times are device local.
std::string TimeText(const DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                     t.Second());
}

std::optional<DateTime> ReadTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // Exactly six conversions must succeed. The seventh, %c, matches only when text follows the
  // seconds, so "2024-03-05T09:07:00Z" yields 7 and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  return DateTime::FromCivil(y, mo, d, h, mi, s);
}

nlohmann::json ToJson(const LocalNotification& n) {
  nlohmann::json out = {{"title", n.title},         {"body", n.body},           {"group", n.group},
                        {"deliveryTime", TimeText(n.deliveryTime)},             {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon}, {"autoCancel", n.autoCancel}, {"reschedule", n.reschedule}};
  if (n.badgeNumber) out["badgeNumber"] = *n.badgeNumber;
  return out;
}

// Only a missing or unreadable delivery time rejects an object; other absent keys take the
// defaults of LocalNotification.
std::optional<LocalNotification> FromJson(const nlohmann::json& in) {
  if (!in.is_object()) return std::nullopt;
  const auto text = [&](const char* key) { return in.value(key, std::string()); };
  const std::optional<DateTime> at = ReadTime(text("deliveryTime"));
  if (!at) return std::nullopt;
  LocalNotification n{text("title"), text("body"), text("group"), *at, text("smallIcon"), text("largeIcon"),
                      in.value("autoCancel", true), std::nullopt, in.value("reschedule", false)};
  // A badge that is not an integer is ignored and the reminder kept.
  if (const auto badge = in.find("badgeNumber"); badge != in.end() && badge->is_number_integer()) {
    n.badgeNumber = badge->get<int>();
  }
  return n;
}

}  // namespace

void LocalNotifications::Awake() {
  // Without a data folder file_ stays empty, which turns Load and Save into no-ops and keeps
  // reminders in memory only.
  if (const DataFolder* folder = DataFolder::Of(world())) file_ = folder->path() / kFileName;
  Load();
}

void LocalNotifications::Load() {
  if (!file_) return;
  const std::optional<std::string> text = ReadWholeFile(*file_);
  if (!text) return;
  // The last argument turns exceptions off: malformed text gives a discarded value, which the
  // check below reports as damage.
  const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  const auto list = document.is_object() ? document.find("scheduled") : document.end();
  if (document.is_discarded() || list == document.end() || !list->is_array()) {
    log::Warn("notifications: {} is damaged; starting with no reminder scheduled", kFileName);
    return;
  }
  int dropped = 0;
  const DateTime now = Now();
  for (const nlohmann::json& item : *list) {
    std::optional<LocalNotification> n = FromJson(item);
    // A reminder due exactly now is dropped too; only strictly later ones are kept.
    if (!n || n->deliveryTime <= now) {
      ++dropped;
      continue;
    }
    // Appending keeps the order of the file, which Save wrote soonest first; Update depends on
    // that order.
    scheduled_.push_back(std::move(*n));
  }
  if (dropped > 0) log::Info("notifications: {} reminder(s) fell due while the game was closed; dropped", dropped);
  // Rewrites the file so that the dropped entries are not met again at the next launch.
  if (dropped > 0) Save();
}

void LocalNotifications::Save() {
  if (!file_) return;
  nlohmann::json list = nlohmann::json::array();
  for (const LocalNotification& n : scheduled_) list.push_back(ToJson(n));
  nlohmann::json channels = nlohmann::json::array();
  for (const NotificationChannel& c : channels_) {
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
  }
  std::string why;
  // A failed write is only logged; the list in memory stays in force and the next Save tries
  // again.
  if (!WriteWholeFile(*file_, nlohmann::json{{"channels", channels}, {"scheduled", list}}.dump(2) + "\n", why)) {
    log::Warn("notifications: cannot write {}: {}", kFileName, why);
  }
}

// Replaces the whole set of channels. Reminders already loaded stay scheduled, even if their
// channel is not in the new set.
void LocalNotifications::Initialize(std::vector<NotificationChannel> channels) {
  channels_ = std::move(channels);
  initialized_ = true;
  Save();
}

std::optional<LocalNotification> LocalNotifications::CreateNotification() const {
  if (!initialized_) return std::nullopt;
  return LocalNotification{};
}

bool LocalNotifications::KnowsChannel(const std::string& id) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == id; });
}

bool LocalNotifications::Schedule(LocalNotification notification) {
  if (!initialized_ || !KnowsChannel(notification.group)) {
    log::Warn("notifications: cannot schedule \"{}\": channel \"{}\" is not set up", notification.title,
              notification.group);
    return false;
  }
  // upper_bound finds the first reminder strictly later, so equal times keep the order they were
  // scheduled in. With 09:00 and 12:00 waiting, another 09:00 goes between them.
  const auto later = std::upper_bound(
      scheduled_.begin(), scheduled_.end(), notification.deliveryTime,
      [](const DateTime& at, const LocalNotification& other) { return at < other.deliveryTime; });
  scheduled_.insert(later, std::move(notification));
  Save();
  return true;
}

void LocalNotifications::CancelAll() {
  // Nothing to cancel means no need to rewrite the file.
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Save();
}

void LocalNotifications::Update() {
  // The front is the soonest, so one comparison settles most updates without searching or writing.
  if (scheduled_.empty() || scheduled_.front().deliveryTime > Now()) return;
  const DateTime now = Now();
  // The list is sorted, so everything before the first later reminder is due. At 10:00, a list of
  // 09:00, 10:00 and 12:00 gives up the first two.
  const auto due = std::find_if(scheduled_.begin(), scheduled_.end(),
                                [&](const LocalNotification& n) { return n.deliveryTime > now; });
  std::vector<LocalNotification> ready(std::make_move_iterator(scheduled_.begin()), std::make_move_iterator(due));
  // Entries leave the list and the file before they are shown, so a game that stops during
  // delivery does not find them in the saved file again.
  scheduled_.erase(scheduled_.begin(), due);
  Save();
  for (const LocalNotification& n : ready) Deliver(n);
}

void LocalNotifications::Deliver(const LocalNotification& notification) {
  // A null notifier counts as not shown. Either way the reminder is logged and joins delivered_; a
  // failed one is not retried.
  const bool shown = notifier_ && notifier_->Show(notification.title, notification.body, notification.largeIcon);
  log::Info("notifications: \"{}\" - {}{}", notification.title, notification.body,
            shown ? "" : " (no desktop notification service; logged only)");
  delivered_.push_back(notification);
}

// Goes through the world's clock service, so a preset clock also decides when reminders fall due.
DateTime LocalNotifications::Now() const { return DeviceClock::Of(world()).LocalNow(); }

}  // namespace bf
