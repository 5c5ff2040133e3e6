/*
 * Turns a run recording into one line of JSON and back. ReplayText writes; ReadReplayFile loads a
 * file and passes its text to ParseReplay, which checks nesting, format and version before
 * ReadRecording goes through the fields. The readers check ranges, list sizes and event order, and
 * throw Damage at the first bad value; ParseReplay turns that into a refusal line. An empty
 * refusal means the recording was read. Writer and readers share the name tables, so a change to a
 * field or name must be made on both sides.
 */
#include "run/ReplayFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/ContentJson.h"
#include "platform/core/Echo.h"
#include "platform/device/WholeFile.h"

namespace bf {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "bonefall replay";
// ReplayText nests four levels at its deepest (document, run, outcome, scores), so this leaves
// room to spare.
constexpr int kMaxDepth = 8;
constexpr int kMaxId = 100000;
constexpr std::size_t kMaxName = 64;
constexpr std::size_t kMaxProps = 1000;

// The position in this table is the ReplayAction value: both conversions below cast between the
// two. A new action needs its name at the matching place, and renaming an entry makes files that
// hold the old name unreadable.
constexpr std::array<const char*, 16> kActionNames = {
    "start", "map",  "stickman",         "vehicle",   "next_pose", "prev_pose", "prop_panel", "prop_place",
    "prop",  "prop_panel_close", "prop_done", "press", "release", "eject", "replay", "reset"};

// Where in its frame a call came; a call between frames (the simulator's) names none.
constexpr std::array<const char*, 3> kPhaseNames = {"before_steps", "after_steps", "after_routines"};

// Indexed by score kind, in the same order as RunOutcome::scores.
constexpr std::array<const char*, kScoreKindCount> kScoreNames = {"regular", "bone_break", "dismembered",
                                                                  "vehicle_break", "air", "flip"};
constexpr std::size_t kMaxParts = 64;

const char* ActionName(ReplayAction action) { return kActionNames[static_cast<std::size_t>(action)]; }

// Gives nothing for an unknown name; ReadEvent turns that into a refusal that quotes the name.
std::optional<ReplayAction> ActionNamed(const std::string& name) {
  for (std::size_t i = 0; i < kActionNames.size(); ++i) {
    if (name == kActionNames[i]) return static_cast<ReplayAction>(i);
  }
  return std::nullopt;
}

// A damaged field: what is wrong, for the refusal line.
class Damage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For required fields. Optional ones are tested with contains first, because a missing key throws
// here.
const json& Field(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) throw Damage(fmt::format("no \"{}\"", key));
  return *it;
}

template <class T>
T Value(const json& object, const char* key) {
  try {
    return ContentValue<T>(Field(object, key));
  } catch (const ContentError& error) {
    // Rethrown as Damage with the key added, since Damage is the only type ParseReplay catches.
    throw Damage(fmt::format("\"{}\" {}", key, error.what()));
  }
}

// Reads an integer in [low, high], both ends included; high must not be negative. A number written
// as 3.0 is refused, because the parser holds it as a float.
long long Whole(const json& object, const char* key, long long low, long long high) {
  const json& value = Field(object, key);
  // Large unsigned values are stopped before the cast to long long. Otherwise 18446744073709551615
  // would turn into -1 and pass for a field such as "score", whose low end is negative.
  if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))) {
    throw Damage(fmt::format("\"{}\" is not a whole number from {} to {}", key, low, high));
  }
  const long long number = value.is_number_unsigned() ? static_cast<long long>(value.get<std::uint64_t>())
                                                      : value.get<long long>();
  if (number < low || number > high) throw Damage(fmt::format("\"{}\" is not a whole number from {} to {}", key, low, high));
  return number;
}

int Id(const json& object, const char* key) { return static_cast<int>(Whole(object, key, 0, kMaxId)); }

// Reads one event and checks it against the one before; previous is null for the first. endFrame
// must already be checked, as it bounds the event's frame.
ReplayEvent ReadEvent(const json& entry, long long endFrame, const ReplayEvent* previous) {
  if (!entry.is_object()) throw Damage("an event is not an object");
  ReplayEvent event;
  const auto action = ActionNamed(Value<std::string>(entry, "do"));
  if (!action) throw Damage(fmt::format("unknown event \"{}\"", Echo(Value<std::string>(entry, "do"), 40)));
  event.action = *action;
  event.frame = Whole(entry, "frame", 0, endFrame);
  // The bound allows an average of ten physics steps for each frame of the longest replay.
  event.step = Whole(entry, "step", 0, kMaxReplayFrames * 10);
  // ReplayText leaves the phase out for BetweenFrames, so an absent phase has to leave the event
  // at that value by default.
  if (entry.contains("phase")) {
    const std::string phase = Value<std::string>(entry, "phase");
    const auto* named = std::find(kPhaseNames.begin(), kPhaseNames.end(), phase);
    if (named == kPhaseNames.end()) throw Damage(fmt::format("unknown phase \"{}\"", Echo(phase, 40)));
    event.phase = static_cast<FramePhase>(named - kPhaseNames.begin());
  }
  // Frame and step may stay equal or grow, never drop. Phase is compared only within one frame:
  // after_routines in frame 10 may be followed by before_steps in frame 11, but not by
  // before_steps in frame 10.
  if (previous && (event.frame < previous->frame || event.step < previous->step ||
                   (event.frame == previous->frame && event.phase < previous->phase))) {
    throw Damage("events out of order");
  }
  // ReplayText omits these fields when they are zero or empty, so a missing one keeps the
  // ReplayEvent default.
  if (entry.contains("id")) event.id = Id(entry, "id");
  if (entry.contains("flag")) event.flag = static_cast<int>(Whole(entry, "flag", 0, 1));
  if (entry.contains("best")) event.best = static_cast<int>(Whole(entry, "best", 0, 2147483647LL));
  if (entry.contains("name")) {
    event.name = Value<std::string>(entry, "name");
    if (event.name.size() > kMaxName) throw Damage("an event's name is too long");
  }
  return event;
}

// The counterpart of OutcomeJson: every field written there is required here, with one score for
// each kind.
RunOutcome ReadOutcome(const json& entry) {
  if (!entry.is_object()) throw Damage("\"outcome\" is not an object");
  RunOutcome outcome;
  const json& scores = Field(entry, "scores");
  if (!scores.is_object()) throw Damage("\"scores\" is not an object");
  for (int kind = 0; kind < kScoreKindCount; ++kind) {
    outcome.scores[static_cast<std::size_t>(kind)] =
        static_cast<int>(Whole(scores, kScoreNames[static_cast<std::size_t>(kind)], 0, 2147483647LL));
  }
  outcome.coins = static_cast<int>(Whole(entry, "coins", 0, 2147483647LL));
  outcome.airTime = Value<float>(entry, "air_time");
  // Written as a negated test so that a NaN, which fails every comparison, would be refused as
  // well.
  if (!(outcome.airTime >= 0.0f)) throw Damage("\"air_time\" is below 0");
  outcome.boneBreaks = static_cast<int>(Whole(entry, "bone_breaks", 0, 2147483647LL));
  outcome.vehicleBreaks = static_cast<int>(Whole(entry, "vehicle_breaks", 0, 2147483647LL));
  const json& torn = Field(entry, "torn_parts");
  if (!torn.is_array() || torn.size() > kMaxParts) throw Damage("\"torn_parts\" is not a short list");
  for (const json& part : torn) {
    // The type is tested first: get on a non-string throws the library's own exception, which
    // ParseReplay doesn't catch.
    if (!part.is_string() || part.get<std::string>().size() > kMaxName) throw Damage("a torn part is not a short name");
    outcome.tornParts.push_back(part.get<std::string>());
  }
  return outcome;
}

json OutcomeJson(const RunOutcome& outcome) {
  json scores = json::object();
  for (int kind = 0; kind < kScoreKindCount; ++kind) {
    scores[kScoreNames[static_cast<std::size_t>(kind)]] = outcome.scores[static_cast<std::size_t>(kind)];
  }
  return {{"scores", scores},
          {"coins", outcome.coins},
          {"air_time", outcome.airTime},
          {"bone_breaks", outcome.boneBreaks},
          {"vehicle_breaks", outcome.vehicleBreaks},
          {"torn_parts", outcome.tornParts}};
}

// Field order matters in places: end_frame is read before watch_from and the events because it is
// the upper limit for both.
RunRecording ReadRecording(const json& document) {
  RunRecording r;
  r.seed = static_cast<std::uint32_t>(Whole(document, "seed", 0, 4294967295LL));
  r.draws = static_cast<std::uint64_t>(Whole(document, "draws", 0, 1LL << 50));
  r.stickman = Id(document, "stickman");
  r.slowMotion = Value<bool>(document, "slow_motion");
  // Absent in the first recordings: the defaults are what their runs had.
  r.sound = !document.contains("sound") || Value<bool>(document, "sound");
  if (document.contains("step_accumulator")) {
    r.stepAccumulator = Value<double>(document, "step_accumulator");
    // One itself is refused: the accepted range is from 0 up to but not including 1.
    if (!(r.stepAccumulator >= 0.0 && r.stepAccumulator < 1.0)) throw Damage("\"step_accumulator\" is not from 0 to 1");
  } else {
    r.stepAccumulator = 0.0;
  }
  r.resetsRecorded = document.contains("resets_recorded") && Value<bool>(document, "resets_recorded");
  r.endFrame = Whole(document, "end_frame", 0, kMaxReplayFrames);
  r.ended = Value<std::string>(document, "ended");
  if (r.ended != "complete" && r.ended != "timeout") throw Damage("\"ended\" is neither \"complete\" nor \"timeout\"");
  r.watchFrom = Whole(document, "watch_from", 0, r.endFrame);
  const json& run = Field(document, "run");
  if (!run.is_object()) throw Damage("\"run\" is not an object");
  r.map = Id(run, "map");
  r.vehicle = Id(run, "vehicle");
  r.pose = Id(run, "pose");
  r.force = Value<float>(run, "force");
  if (!(r.force >= 0.0f && r.force <= 1.0f)) throw Damage("\"force\" is not from 0 to 1");
  r.score = static_cast<int>(Whole(run, "score", -2147483648LL, 2147483647LL));
  const json& props = Field(run, "props");
  if (!props.is_array() || props.size() > kMaxProps) throw Damage("\"props\" is not a short list");
  for (const json& prop : props) {
    if (!prop.is_object()) throw Damage("a prop is not an object");
    r.props.emplace_back(Id(prop, "holder"), Id(prop, "prop"));
  }
  // Optional: a run without an outcome leaves r.outcome empty, and ReplayText then writes none.
  if (run.contains("outcome")) r.outcome = ReadOutcome(run["outcome"]);
  const json& events = Field(document, "events");
  if (!events.is_array() || events.size() > kMaxReplayEvents) throw Damage("\"events\" is not a list of at most 20000");
  if (events.empty()) throw Damage("no events");
  for (const json& entry : events) {
    // The pointer to the last event is used only inside ReadEvent, which returns before push_back
    // can move the vector's storage.
    r.events.push_back(ReadEvent(entry, r.endFrame, r.events.empty() ? nullptr : &r.events.back()));
  }
  if (r.events.front().action != ReplayAction::Start) throw Damage("the first event is not the start");
  return r;
}

}  // namespace

// Fields at their default are left out of an event to keep it short: a start at frame 0 needs only
// frame, step and do, plus a phase if it came within a frame. Names and torn parts must be valid
// UTF-8, because dump throws on other bytes.
std::string ReplayText(const RunRecording& r) {
  json events = json::array();
  for (const ReplayEvent& e : r.events) {
    json entry = {{"frame", e.frame}, {"step", e.step}, {"do", ActionName(e.action)}};
    if (e.phase != FramePhase::BetweenFrames) entry["phase"] = kPhaseNames[static_cast<std::size_t>(e.phase)];
    if (e.id != 0) entry["id"] = e.id;
    if (e.flag != 0) entry["flag"] = e.flag;
    if (e.best != 0) entry["best"] = e.best;
    if (!e.name.empty()) entry["name"] = e.name;
    events.push_back(std::move(entry));
  }
  json props = json::array();
  for (const auto& [holder, prop] : r.props) props.push_back({{"holder", holder}, {"prop", prop}});
  json run = {{"map", r.map},     {"vehicle", r.vehicle}, {"pose", r.pose},
              {"props", props},   {"force", r.force},     {"score", r.score}};
  if (r.outcome) run["outcome"] = OutcomeJson(*r.outcome);
  json document = {
      {"format", kFormat},
      {"version", RunRecording::kVersion},
      {"seed", r.seed},
      {"draws", r.draws},
      {"stickman", r.stickman},
      {"slow_motion", r.slowMotion},
      {"sound", r.sound},
      {"step_accumulator", r.stepAccumulator},
      {"end_frame", r.endFrame},
      {"ended", r.ended},
      {"watch_from", r.watchFrom},
      {"run", run},
      {"events", events},
  };
  // Written only when true; ReadRecording takes its absence as false.
  if (r.resetsRecorded) document["resets_recorded"] = true;
  return document.dump() + "\n";
}

// Returns either a recording or a refusal. The checks run from general to specific, so a file of
// another kind is told apart from a replay of another version and from a damaged one.
ReplayRead ParseReplay(std::string_view text) {
  ReplayRead read;
  // Measured on the raw text, before the parser builds a tree from it.
  if (JsonNestingDepth(text) > kMaxDepth) {
    read.refusal = "damaged: nested too deep";
    return read;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next test
  // catches.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    read.refusal = "not a replay file (not a JSON object)";
    return read;
  }
  const auto format = document.find("format");
  if (format == document.end() || !format->is_string() || format->get<std::string>() != kFormat) {
    read.refusal = "not a replay file (no \"format\": \"bonefall replay\")";
    return read;
  }
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) {
    read.refusal = "damaged: no version";
    return read;
  }
  // A negative version is an integer but not unsigned, so it is refused here by its number; a
  // version such as 1.5 has already been refused above.
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() != RunRecording::kVersion) {
    read.refusal = fmt::format("a replay of version {}; this game plays version {}", Echo(version->dump(), 24),
                               RunRecording::kVersion);
    return read;
  }
  try {
    // Assigned only once ReadRecording has returned, so a failure partway leaves no half-filled
    // recording.
    read.recording = ReadRecording(document);
  } catch (const Damage& damage) {
    read.refusal = fmt::format("damaged: {}", damage.what());
  }
  return read;
}

ReplayRead ReadReplayFile(const std::filesystem::path& file) {
  ReplayRead read;
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    read.refusal = fmt::format("replay {}: cannot be read", Echo(file.string()));
    return read;
  }
  read = ParseReplay(*text);
  // Adds the file's name to a refusal; on success the text stays empty, which callers can test.
  if (!read.refusal.empty()) read.refusal = fmt::format("replay {}: {}", Echo(file.string()), read.refusal);
  return read;
}

}  // namespace bf
