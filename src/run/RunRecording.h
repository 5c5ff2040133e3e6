#pragma once
// What decides a run, kept so that the run can be played again exactly: the
// random generator's state and the player's switches when the map session
// started, and every call the player made on the run controller with the
// frame and physics step it came on. One recording covers a map session from
// its start, so a run after a reset replays with everything before it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ScoreEnum.h"
#include "platform/core/Time.h"

namespace bf {

enum class ReplayAction {
  Start,           // the run screen opens
  Map,             // id: map, flag: 1 for a trial, best: the map's best score then
  StickMan,        // id: the stick man chosen on the run screen
  Vehicle,         // id: vehicle, flag: 1 for a fresh pose list, name: its pose list
  NextPose,
  PrevPose,
  PropPanel,       // the prop button
  PropPlace,       // id: index of the map's prop place
  Prop,            // id: prop
  PropPanelClose,
  PropDone,
  Press,           // the force button goes down; flag 1 when it started a charge
  Release,         // the force button goes up; flag 1 when it launched
  Eject,
  Replay,          // the end panel's replay button
  Reset,           // the scene reset for the next run, once its advert closed; flag 1 after the replay button
};

struct ReplayEvent {
  long long frame = 0;  // frames ticked since the session started
  long long step = 0;   // physics steps since the session started
  FramePhase phase = FramePhase::BetweenFrames;  // where in its frame the call came
  ReplayAction action = ReplayAction::Start;
  int id = 0;
  int flag = 0;
  int best = 0;
  std::string name;
  bool operator==(const ReplayEvent&) const = default;
};

// What the watched run came to, as the end panel counted it (or, for a run
// cut off, as it stood then): a replay that ends otherwise went another way.
struct RunOutcome {
  std::array<int, kScoreKindCount> scores{};
  int coins = 0;
  float airTime = 0.0f;
  int boneBreaks = 0;
  int vehicleBreaks = 0;
  std::vector<std::string> tornParts;
  bool operator==(const RunOutcome&) const = default;
};

struct RunRecording {
  static constexpr int kVersion = 1;

  std::uint32_t seed = 5489u;
  std::uint64_t draws = 0;  // raw random numbers drawn from the seed before the session
  int stickman = 1;         // the profile's stick man when the session started
  bool slowMotion = true;   // the player's slow-motion switch
  bool sound = true;        // the player's sound switch: sounds pick their clips from the generator
  double stepAccumulator = 0.0;  // the world's time towards its next physics step
  // Resets are recorded as they happened (after their advert); in older
  // recordings a reset followed its request at once.
  bool resetsRecorded = true;
  std::vector<ReplayEvent> events;
  long long endFrame = 0;    // the watched run ended (or was cut off) here
  std::string ended;         // "complete" or "timeout"
  long long watchFrom = 0;   // the frame the watched run's force button went down

  // The watched run as a report names it.
  int map = 1;
  int vehicle = 0;
  int pose = 0;
  std::vector<std::pair<int, int>> props;  // prop place index, prop id
  float force = 0.0f;
  int score = 0;  // its points when it ended: a replay that ends with others went another way
  std::optional<RunOutcome> outcome;  // none in older recordings

  bool operator==(const RunRecording&) const = default;
};

}  // namespace bf
