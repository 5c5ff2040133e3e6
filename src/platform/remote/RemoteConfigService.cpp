/*
 * Turns a JSON document, read from a file or downloaded, into values looked up by key. FetchAsync
 * starts a fetch and hands back its task; BeginFrame settles a running one later, through Answer
 * or Fail. A successful answer lands in fetched_, and ActivateAsync asks the next BeginFrame to
 * copy that into active_. GetValue reads active_ and then defaults_, so new values show only after
 * both steps. One fetch is held at a time in fetch_, while its task is shared with the caller and
 * outlives it.
 */
#include "platform/remote/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/WholeFile.h"
#include "platform/net/HttpClient.h"

namespace bf {

namespace {

constexpr double kDefaultThrottleSeconds = 3600.0;
constexpr long kTooManyRequests = 429;

struct NamedStatus {
  DependencyStatus status;
  const char* name;
};
// Read in both directions: status to name by DependencyStatusName, name to status by
// CheckDependencies. A status missing here would be named "UnavailableOther".
constexpr NamedStatus kStatusNames[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
};

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can give for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A missing key, a value that is not a number and a negative number all give the fallback.
double NumberOr(const nlohmann::json& object, const char* key, double fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() && it->get<double>() >= 0.0 ? it->get<double>() : fallback;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  for (const NamedStatus& named : kStatusNames) {
    if (named.status == status) return named.name;
  }
  return "UnavailableOther";
}

// Numbers and text follow different rules: the number 2 is true, but the text "2" is false, as
// only four words count.
bool RemoteValue::BooleanValue() const {
  if (value_.is_boolean()) return value_.get<bool>();
  if (value_.is_number()) return value_.get<double>() != 0.0;
  if (!value_.is_string()) return false;
  const std::string text = Lower(value_.get<std::string>());
  return text == "true" || text == "1" || text == "yes" || text == "on";
}

double RemoteValue::DoubleValue() const {
  if (value_.is_number()) return value_.get<double>();
  if (value_.is_boolean()) return value_.get<bool>() ? 1.0 : 0.0;
  if (!value_.is_string()) return 0.0;
  const std::string& text = value_.get_ref<const std::string&>();
  double out = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text has to be a number: "12.5" gives 12.5, while "12.5s", " 12" and an empty text
  // give 0.
  return error == std::errc() && end == text.data() + text.size() ? out : 0.0;
}

long long RemoteValue::LongValue() const {
  // Integers skip the double, which would lose digits above 2^53.
  if (value_.is_number_integer()) return value_.get<long long>();
  const double real = DoubleValue();
  // The text "nan" parses as a number, and clamp would let it through to a cast that is undefined
  // for it.
  if (std::isnan(real)) return 0;
  constexpr double kLow = static_cast<double>(std::numeric_limits<long long>::min());
  constexpr double kHigh = 9.2e18;  // below the largest long long, which a double cannot hold exactly
  // Clamped before the cast, since converting an out-of-range double is undefined. The text "-3.9"
  // gives -3, and 1e30 gives 9200000000000000000.
  return static_cast<long long>(std::clamp(std::trunc(real), kLow, kHigh));
}

std::string RemoteValue::StringValue() const {
  if (value_.is_null()) return "";
  if (value_.is_string()) return value_.get<std::string>();
  return value_.dump();
}

// A file fetch uses document and answerAt, a web fetch uses request. The task is a shared object
// of its own, so the caller can still poll it after this struct is gone.
struct RemoteConfigService::PendingFetch {
  std::shared_ptr<RemoteTask> task = std::make_shared<RemoteTask>();
  std::optional<nlohmann::json> document;  // a file's, answered at answerAt
  double answerAt = 0.0;
  std::shared_ptr<const HttpRequest> request;
};

RemoteConfigService::RemoteConfigService(World& world, std::string source, HttpOptions http)
    : world_(world), source_(std::move(source)), http_(std::move(http)) {}

// Defined here because the header only declares PendingFetch, and unique_ptr needs the complete
// type to delete it.
RemoteConfigService::~RemoteConfigService() = default;

bool RemoteConfigService::IsHttps() const { return source_.starts_with("https://"); }

std::optional<nlohmann::json> RemoteConfigService::ReadFile() const {
  const std::optional<std::string> text = ReadWholeFile(source_);
  if (!text) {
    log::Warn("remote config: cannot read {}", source_);
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches along with arrays and bare values.
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    log::Warn("remote config: {} is not a JSON object", source_);
    return std::nullopt;
  }
  return document;
}

// Reads the file afresh on each call, apart from any fetch. A web source is reported as available
// without being contacted.
DependencyStatus RemoteConfigService::CheckDependencies() const {
  if (IsHttps()) return DependencyStatus::Available;
  const std::optional<nlohmann::json> document = ReadFile();
  // An unreadable document is a failed fetch later, not missing services.
  const std::string name = document ? document->value("dependencyStatus", std::string("Available")) : "Available";
  for (const NamedStatus& named : kStatusNames) {
    if (name == named.name) return named.status;
  }
  log::Warn("remote config: unknown dependency status \"{}\"", name);
  return DependencyStatus::UnavailableOther;
}

std::shared_ptr<const RemoteTask> RemoteConfigService::FetchAsync() {
  // A new fetch replaces the one still held; marking the old task lets its caller's polling end.
  if (fetch_) fetch_->task->outcome = TaskOutcome::Canceled;
  fetch_ = std::make_unique<PendingFetch>();
  std::shared_ptr<const RemoteTask> task = fetch_->task;
  if (IsHttps()) {
    if (HttpClient* http = world_.GetSystem<HttpClient>()) {
      fetch_->request = http->Get(source_, http_);
    } else {
      log::Warn("remote config: this game has no web access to fetch from");
      // Fail leaves fetch_ in place, so the task comes back already faulted and the next
      // BeginFrame drops the fetch.
      Fail(FetchFailureReason::Error, TaskOutcome::Faulted);
    }
    return task;
  }
  fetch_->document = ReadFile();
  if (!fetch_->document) {
    Fail(FetchFailureReason::Error, TaskOutcome::Faulted);
    return task;
  }
  // Mixing an element with a temporary makes the result a copy, which the const reference keeps
  // alive. Without a "fetch" entry it is null, and the delay below is 0.
  const nlohmann::json& plan = fetch_->document->contains("fetch") ? (*fetch_->document)["fetch"] : nlohmann::json();
  // A fetch started at 12.0 with a delay of 5 is answered in the first frame at or after 17.0.
  // Even with no delay the answer waits for BeginFrame.
  fetch_->answerAt = world_.time().unscaledTime + (plan.is_object() ? NumberOr(plan, "answerAfterSeconds", 0.0) : 0.0);
  return task;
}

// Needs a live fetch_, and destroys it once the task is done, so `document` must not be owned by
// fetch_. A missing or malformed "fetch" entry counts as a success.
void RemoteConfigService::Answer(const nlohmann::json& document) {
  const auto plan = document.find("fetch");
  const nlohmann::json how = plan != document.end() && plan->is_object() ? *plan : nlohmann::json::object();
  const std::string outcome = how.value("outcome", std::string("success"));
  if (outcome == "never") return;  // the fetch stays unanswered
  if (outcome == "success") {
    const auto values = document.find("values");
    // Replaces the earlier fetch as a whole: a key that is gone from the new values falls back to
    // its default after activation.
    fetched_ = values != document.end() && values->is_object() ? *values : nlohmann::json::object();
    info_ = {LastFetchStatus::Success, FetchFailureReason::None, {}};
    activationReady_ = true;
    fetch_->task->outcome = TaskOutcome::Completed;
  } else if (outcome == "throttled") {
    Fail(FetchFailureReason::Throttled, TaskOutcome::Faulted, NumberOr(how, "throttledForSeconds", kDefaultThrottleSeconds));
  } else if (outcome == "pending") {
    // The task completes although no values came; only info_ tells this apart from a success.
    // "canceled" below does the reverse, ending the task and leaving info_ as it was.
    info_ = {LastFetchStatus::Pending, FetchFailureReason::None, {}};
    fetch_->task->outcome = TaskOutcome::Completed;
  } else if (outcome == "canceled") {
    fetch_->task->outcome = TaskOutcome::Canceled;
  } else {
    if (outcome != "error") log::Warn("remote config: unknown fetch outcome \"{}\"; failing the fetch", outcome);
    Fail(FetchFailureReason::Error, TaskOutcome::Faulted);
  }
  if (fetch_->task->done()) fetch_.reset();
}

// Records the failure and settles the task, but leaves fetch_ for the caller to release. Fetched
// and active values are untouched, so the game goes on with what it had. A failure other than
// throttling clears any earlier end time.
void RemoteConfigService::Fail(FetchFailureReason reason, TaskOutcome outcome, double throttledSeconds) {
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = reason;
  info_.throttledEndTime = reason == FetchFailureReason::Throttled
                               ? DeviceClock::Of(world_).LocalNow().WholeSeconds().AddSeconds(throttledSeconds)
                               : DateTime();
  fetch_->task->outcome = outcome;
}

std::shared_ptr<const RemoteTask> RemoteConfigService::ActivateAsync() {
  activation_ = std::make_shared<RemoteTask>();
  return activation_;
}

RemoteValue RemoteConfigService::GetValue(const std::string& key) const {
  // A key that is active with a null value still hides its default and reads as empty.
  if (const auto it = active_.find(key); it != active_.end()) return RemoteValue(*it);
  if (const auto it = defaults_.find(key); it != defaults_.end()) return RemoteValue(it->second);
  return RemoteValue();
}

void RemoteConfigService::BeginFrame() {
  // Activation runs before the fetch is looked at, so values answered in this same frame wait for
  // a later ActivateAsync. The task completes even when there was nothing new to copy.
  if (activation_) {
    if (activationReady_) active_ = fetched_;
    activationReady_ = false;
    activation_->outcome = TaskOutcome::Completed;
    activation_.reset();
  }
  if (!fetch_ || fetch_->task->done()) {
    if (fetch_) fetch_.reset();
    return;
  }
  if (fetch_->document) {
    if (world_.time().unscaledTime >= fetch_->answerAt) {
      // Moved out to a local first, because Answer may destroy fetch_ and the document with it.
      const nlohmann::json document = std::move(*fetch_->document);
      // Emptied so that a fetch answered "never" is not answered again; later frames stop at the
      // request check below, as a file fetch has no request.
      fetch_->document.reset();
      Answer(document);
    }
    return;
  }
  if (!fetch_->request || !fetch_->request->done()) return;
  const HttpResponse& response = fetch_->request->response();
  if (response.ok() && response.status == kTooManyRequests) {
    const std::string* retry = response.Header("retry-after");
    double seconds = kDefaultThrottleSeconds;
    // A header that does not start with a number, such as a date, leaves the default of 3600
    // seconds; "120" gives 120.
    if (retry != nullptr) std::from_chars(retry->data(), retry->data() + retry->size(), seconds);
    Fail(FetchFailureReason::Throttled, TaskOutcome::Faulted, seconds);
  } else if (!response.ok() || response.status != 200) {
    log::Warn("remote config: the fetch failed ({})", response.ok() ? fmt::format("HTTP {}", response.status) : response.error);
    Fail(FetchFailureReason::Error, TaskOutcome::Faulted);
  } else {
    const nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
      log::Warn("remote config: the fetched document is not a JSON object");
      Fail(FetchFailureReason::Error, TaskOutcome::Faulted);
    } else {
      Answer(document);
      // Answer has already released the fetch if it settled. Falling through would also drop one
      // that is meant to stay unanswered.
      return;
    }
  }
  fetch_.reset();
}

}  // namespace bf
