#pragma once
// The desktop's stand-in for the remote key-value configuration service. Its
// values come from a JSON document, a local file or an https:// address
// fetched with the world's HttpClient:
//
//   { "dependencyStatus": "Available",            what the start-up check reports (files only)
//     "fetch": { "outcome": "success",            success | throttled | error | pending | canceled | never
//                "answerAfterSeconds": 0,         real seconds before the fetch answers
//                "throttledForSeconds": 3600 },   how long a throttled fetch is refused
//     "values": { "android_timeIntersitialDefault": 30, ... } }
//
// so every fetch outcome can be reproduced from a file. A served document
// answers "success" unless it says otherwise; HTTP 429 is "throttled" (for
// Retry-After seconds) and any other failure "error". Like the real service,
// fetched values become active only once activated, and a key it does not
// hold reads as its registered default. Main thread only; tasks move on once
// per frame.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"

namespace bf {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class TaskOutcome { Running, Completed, Faulted, Canceled };
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  DateTime throttledEndTime;  // device local time; meaningful when throttled
};

// What FetchAsync and ActivateAsync hand back; polled by the caller.
struct RemoteTask {
  TaskOutcome outcome = TaskOutcome::Running;
  bool done() const { return outcome != TaskOutcome::Running; }
};

// One value as the service reports it: its text, read as the caller needs.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(nlohmann::json value) : value_(std::move(value)) {}
  // true, a non-zero number, or the text "true", "1", "yes", "on" (any case).
  bool BooleanValue() const;
  // A number truncated toward zero (clamped to the range); text read as a number; else 0.
  long long LongValue() const;
  double DoubleValue() const;
  // Text as it stands, anything else as its JSON; "" for none.
  std::string StringValue() const;

 private:
  nlohmann::json value_;
};

class RemoteConfigService final : public WorldSystem {
 public:
  // `source`: a file path or an https:// address, fetched with `http`.
  RemoteConfigService(World& world, std::string source, HttpOptions http = {});
  ~RemoteConfigService() override;

  DependencyStatus CheckDependencies() const;
  // What a key reads as while the service does not hold it.
  void SetDefaults(std::map<std::string, nlohmann::json> defaults) { defaults_ = std::move(defaults); }
  // Asks for the values, never from a cache.
  std::shared_ptr<const RemoteTask> FetchAsync();
  // Makes the last fetched values the active ones; done on the next frame.
  std::shared_ptr<const RemoteTask> ActivateAsync();
  const FetchInfo& Info() const { return info_; }
  // The active value of `key`, else its default, else empty (false, 0, "").
  RemoteValue GetValue(const std::string& key) const;

  void BeginFrame() override;

 private:
  struct PendingFetch;
  // The document of a file source; none (logged) when it cannot be read.
  std::optional<nlohmann::json> ReadFile() const;
  // Settles the running fetch with the answer the document gives.
  void Answer(const nlohmann::json& document);
  void Fail(FetchFailureReason reason, TaskOutcome outcome, double throttledSeconds = 0.0);
  bool IsHttps() const;

  World& world_;
  std::string source_;
  HttpOptions http_;
  std::map<std::string, nlohmann::json> defaults_;
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  FetchInfo info_;
  std::unique_ptr<PendingFetch> fetch_;
  std::shared_ptr<RemoteTask> activation_;
  bool activationReady_ = false;
};

}  // namespace bf
