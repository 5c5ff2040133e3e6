#pragma once
// The analytics service of this build: nothing is sent anywhere. Every event
// and user property the game reports becomes one JSON line in analytics.jsonl
// in the data folder, so a player or tester can read what the game would
// have sent:
//
//   {"time":"2026-12-20T10:00:05+07:00","event":"start_level","parameters":{"level":7}}
//   {"time":"2026-12-20T10:00:05+07:00","user_property":"level_reach","value":"1"}
//
// Parameters keep the order they were given in. The time is the device's
// local time (DeviceClock). A world without a data folder keeps the records
// in memory only. Lines are appended; a file grown past kRotateBytes is moved
// to analytics.jsonl.old when the first record of a launch is written. A
// record that cannot be written costs one warning a launch, never the game.
//
// Nothing reaches the file before the player's consent is settled: records
// are held in memory until collection is turned on (then written, with the
// user id set by then) or off (then never written). records() keeps the
// whole launch either way, for the game's own reports and tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace bf {

class World;

// A parameter value: text, a whole number or a real number.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsRecord {
  enum class Kind { Event, UserProperty };
  Kind kind = Kind::Event;
  std::string name;
  std::vector<AnalyticsParameter> parameters;  // events
  std::string value;                           // user properties
  std::string time;
  std::string userId;                          // set when written, if the service has one

  // The JSON line written for it.
  std::string Line() const;
  // A short form for tests and reports: "win_level level=42" (parameters by
  // name), "user_property name=level_reach value=1".
  std::string Summary() const;
};

class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kRotateBytes = 4 * 1024 * 1024;

  // The world's service, made on first use (writing into its data folder, if it has one).
  static AnalyticsService& Of(World& world);

  // `file` empty: memory only.
  AnalyticsService(World& world, std::filesystem::path file);

  enum class Collection { Undecided, On, Off };

  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
  void SetUserProperty(const std::string& name, const std::string& value);
  // On writes the records held so far and every later one; off drops them for good.
  void SetAnalyticsCollectionEnabled(bool enabled);
  // The id written with every record from now on (an app-scoped install id).
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  Collection collection() const { return collection_; }
  const std::string& userId() const { return userId_; }

  // Every record of this launch, oldest first.
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void Add(AnalyticsRecord record);
  void WriteHeld();
  void Write(AnalyticsRecord& record);
  std::string Now() const;

  World& world_;
  std::filesystem::path file_;
  std::vector<AnalyticsRecord> records_;
  std::size_t written_ = 0;  // records_ before this index are settled (written or dropped)
  Collection collection_ = Collection::Undecided;
  std::string userId_;
  bool rotationChecked_ = false;
  bool warned_ = false;
};

}  // namespace bf
