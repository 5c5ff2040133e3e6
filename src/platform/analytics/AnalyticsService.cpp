/*
 * Stamps each reported event or user property with the time, keeps it in memory and, once
 * collection is on, appends it to a file as a JSON line. Both kinds of report go through Add,
 * which writes at once, leaves the record held or counts it as dropped. The index written_ ties
 * this together: it splits records_ into a settled front and a held tail, and it only moves
 * forward.
 */
#include "platform/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"

namespace bf {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

std::string ToText(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  return fmt::format("{}", std::get<double>(value));
}

}  // namespace

std::string AnalyticsRecord::Line() const {
  nlohmann::ordered_json line;
  line["time"] = time;
  if (!userId.empty()) line["user_id"] = userId;
  if (kind == Kind::UserProperty) {
    line["user_property"] = name;
    line["value"] = value;
  } else {
    line["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Two parameters with one name leave a single entry here, the later value in the earlier one's
    // place; Summary shows both.
    for (const AnalyticsParameter& p : parameters) params[p.name] = ToJson(p.value);
    line["parameters"] = std::move(params);
  }
  // Text from outside (a placement, an error) never breaks the line: invalid UTF-8 is replaced.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsRecord::Summary() const {
  if (kind == Kind::UserProperty) return fmt::format("user_property name={} value={}", name, value);
  // Sorts pointers, so the record keeps its given order for Line; the stable sort leaves
  // parameters of the same name as they were given.
  std::vector<const AnalyticsParameter*> sorted;
  for (const AnalyticsParameter& p : parameters) sorted.push_back(&p);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
  std::string out = name;
  for (const AnalyticsParameter* p : sorted) out += fmt::format(" {}={}", p->name, ToText(p->value));
  return out;
}

AnalyticsService& AnalyticsService::Of(World& world) {
  if (auto* service = world.GetService<AnalyticsService>()) return *service;
  const DataFolder* folder = DataFolder::Of(world);
  // Without a data folder the path stays empty, which is what makes Write return before touching
  // the disk.
  std::filesystem::path file = folder ? folder->path() / kFileName : std::filesystem::path();
  return *world.SetService(std::make_unique<AnalyticsService>(world, std::move(file)));
}

AnalyticsService::AnalyticsService(World& world, std::filesystem::path file) : world_(world), file_(std::move(file)) {}

void AnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  AnalyticsRecord record;
  record.name = name;
  record.parameters = std::move(parameters);
  Add(std::move(record));
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsRecord record;
  record.kind = AnalyticsRecord::Kind::UserProperty;
  record.name = name;
  record.value = value;
  Add(std::move(record));
}

void AnalyticsService::Add(AnalyticsRecord record) {
  // The time is taken when the record is reported, so one held for a while still shows when it
  // happened.
  record.time = Now();
  records_.push_back(std::move(record));
  if (collection_ == Collection::On) WriteHeld();
  if (collection_ == Collection::Off) written_ = records_.size();
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  collection_ = enabled ? Collection::On : Collection::Off;
  if (enabled) {
    WriteHeld();
  } else {
    // Settles the held records without writing them. With three held, written_ goes from 0 to 3,
    // and turning collection on later starts at index 3.
    written_ = records_.size();
  }
}

void AnalyticsService::WriteHeld() {
  // The index advances whether or not the line reached the file, so a failed record is not tried
  // again.
  for (; written_ < records_.size(); ++written_) Write(records_[written_]);
}

std::string AnalyticsService::Now() const {
  const DeviceClock& clock = DeviceClock::Of(world_);
  const DateTime t = clock.LocalNow();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                     t.Second(), Device::UtcOffsetText(clock.UtcOffsetMinutes()));
}

void AnalyticsService::Write(AnalyticsRecord& record) {
  // Set before the early return, so records kept only in memory carry the id too.
  record.userId = userId_;
  if (file_.empty()) return;
  std::error_code ec;
  if (!rotationChecked_) {
    rotationChecked_ = true;
    // An error makes file_size return the largest possible value, which would pass the size test;
    // the check of ec after it stops a rename in that case. If the rename fails, lines go on being
    // appended to the big file.
    if (std::filesystem::exists(file_, ec) && std::filesystem::file_size(file_, ec) > kRotateBytes && !ec) {
      std::filesystem::path old = file_;
      old += ".old";
      std::filesystem::rename(file_, old, ec);
      if (ec) log::Warn("analytics: {} could not be moved aside: {}", file_.string(), ec.message());
    }
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << record.Line() << '\n';
  // Flushing first brings a failed write into the stream's state, which the next test reads.
  out.flush();
  if (!out && !warned_) {
    warned_ = true;
    log::Warn("analytics: {} cannot be written; this launch's events stay in memory", file_.string());
  }
}

}  // namespace bf
