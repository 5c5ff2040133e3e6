#include "app/Simulator.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/GameScene.h"
#include "app/LaunchSave.h"
#include "app/TunnelWatch.h"
#include "app/QuietScene.h"
#include "app/ReplayDriver.h"
#include "hazards/PropHolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/settings/SettingsStore.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "ragdoll/StickManPart.h"
#include "run/ForceBar.h"
#include "run/GamePlayCTL.h"
#include "run/RunContent.h"
#include "run/ReplayFile.h"
#include "run/RunTally.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehiclePart.h"

namespace bf {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// The bar moves in ticks of 0.04; a release happens on the tick nearest the asked force.
constexpr float kBarTick = 0.04f;
// Long enough for the bar to reach any tick on its first climb.
constexpr int kMaxChargeFrames = 600;
// Game seconds between two points of a run's --path.
constexpr double kPathEvery = 0.25;

constexpr const char* kScoreNames[kScoreKindCount] = {"Regular", "BoneBreak", "Dismembered",
                                                      "VehicleBreak", "Air", "Flip"};

struct RunReport {
  std::string ended;
  double gameSeconds = 0.0;
  long long physicsSteps = 0;
  double wallMs = 0.0;
  std::size_t firstRecord = 0;  // the analytics records of this run start here
  // Game seconds from the launch to the start of the countdown that ended
  // the run, and to the first step the rider was out of the vehicle's reach.
  std::optional<double> restSeconds;
  std::optional<double> leftVehicleSeconds;
  std::vector<std::string> tunnelled;  // with --tunnels: the parts that went through something
  std::vector<std::array<double, 3>> path;  // with --path: seconds after the launch, x, y of "spine1"
};

class RunDriver {
 public:
  RunDriver(World& world, QuietScene scene, const SimOptions& options)
      : world_(world),
        scene_(scene),
        options_(options),
        tunnels_(LayerMask::GetMask({"Default", "Ground", "Hazard"})) {}

  // The same taps a player makes: map, vehicle, pose, props.
  std::string SetUp() {
    GamePlayCTL& run = *scene_.run;
    if (options_.stickman) scene_.profile->SetStickManCurrent(static_cast<float>(*options_.stickman));
    if (!StartRun(world_, options_.map)) return fmt::format("map {} cannot be loaded", options_.map);
    if (!run.CurrentStickMan()) return "no stick man could be created";
    if (options_.vehicle != 0) {
      run.SetPoseWhenSelectNewVehicle(options_.vehicle, VehicleName(*scene_.profile, options_.vehicle), false, true);
      if (!run.CurrentVehicle()) return fmt::format("vehicle {} cannot be created", options_.vehicle);
      const int poses = static_cast<int>(run.Poses().size());
      if (options_.pose >= std::max(poses, 1)) {
        return fmt::format("pose {} is out of range (vehicle {} has {} poses)", options_.pose, options_.vehicle, poses);
      }
      for (int i = 0; i < options_.pose; ++i) run._NextPos();
    } else if (options_.pose != 0) {
      return "a pose needs a vehicle";
    }
    if (!options_.props.empty()) {
      run.ClickPropBt();
      for (const auto& [holder, prop] : options_.props) {
        if (holder >= static_cast<int>(run.PropHolders().size())) {
          return fmt::format("prop place {} is out of range (map {} has {})", holder, options_.map,
                             run.PropHolders().size());
        }
        if (!scene_.profile->NodeProp(prop)) return fmt::format("no prop with ID {}", prop);
        PropHolder* place = run.PropHolders()[holder].Get();
        if (!place) return fmt::format("prop place {} is gone", holder);
        run.GetPosiSetProp(*place);
        run._CrePop(LoadPropTemplate(*scene_.profile, prop));
      }
      run.DoneProp();
    }
    Frame();
    return {};
  }

  RunReport Play() {
    GamePlayCTL& run = *scene_.run;
    RunWatch watch = StartWatch();
    Charge();
    run.UnClick();
    Launched(watch);
    bool ejected = false;
    while (world_.time().time - watch.timeAtStart < options_.maxSeconds) {
      if (options_.ejectAtSeconds && !ejected && world_.time().time - watch.launchedAt >= *options_.ejectAtSeconds) {
        run.Eject();
        ejected = true;
      }
      Frame();
      if (AfterFrame(watch)) break;
    }
    // The end panel keeps a complete run's replay; one cut off here is kept as it stands.
    if (watch.report.ended != "complete") run.KeepReplay("timeout");
    return Finish(watch);
  }

  // The run a recording watches, re-simulated: the session before it (earlier
  // runs and resets) played first, then the run reported like one of Play's.
  RunReport PlayRecorded(ReplayDriver& replay) {
    const GamePlayCTL& run = *scene_.run;
    while (replay.frame() < replay.recording().watchFrom) replay.Advance();
    RunWatch watch = StartWatch();
    bool launched = false;
    while (!replay.Finished()) {
      replay.ApplyDue();
      if (!launched && run.IsLaunched()) {
        Launched(watch);
        launched = true;
      }
      replay.Advance();
      CheckTunnels();
      if (launched && AfterFrame(watch)) break;
    }
    return Finish(watch);
  }

  // The reset request of the force button, as between two runs.
  void ResetForNextRun() {
    scene_.run->UnClick();
    Frame();
  }

  nlohmann::json Report(const RunReport& report) const {
    const GamePlayCTL& run = *scene_.run;
    const bool complete = report.ended == "complete";
    // A run cut off at the time limit reports its points as they stand then.
    const std::array<int, kScoreKindCount>& kinds = complete ? run.LastRun().scores : run.AllScores();
    nlohmann::json scores = nlohmann::json::object();
    for (int kind = 0; kind < kScoreKindCount; ++kind) scores[kScoreNames[kind]] = kinds[kind];
    const StickMan* man = run.CurrentStickMan();
    const Vehicle* vehicle = run.CurrentVehicle();
    nlohmann::json props = nlohmann::json::array();
    for (const auto& [holder, prop] : options_.props) props.push_back({{"holder", holder}, {"prop", prop}});
    const auto seconds = [](const std::optional<double>& value) {
      return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    };
    nlohmann::json line = {
        {"map", options_.map},
        {"stickman", man ? man->settings.ID : 0},
        {"vehicle", options_.vehicle},
        {"pose", options_.pose},
        {"props", props},
        {"force", usedForce_},
        {"seed", options_.seed},
        {"ended", report.ended},
        {"game_seconds", report.gameSeconds},
        {"physics_steps", report.physicsSteps},
        {"score", complete ? run.LastRun().score : run.Score()},
        {"scores", scores},
        {"coins", complete ? run.LastRun().coins : 0},
        {"air_time", man ? man->_AirTime : 0.0f},
        {"flips", man ? man->_FlipCount : 0.0f},
        {"bone_breaks", man ? man->_TotalBoneBreak : 0},
        {"torn_parts", man ? man->TearedParts : std::vector<std::string>{}},
        {"vehicle_breaks", vehicle ? vehicle->_TotalBreak : 0},
        {"best_score", run.MapCurrent() ? scene_.profile->GetBestScore(options_.map) : 0},
        {"rest_seconds", seconds(report.restSeconds)},
        {"left_vehicle_seconds", seconds(report.leftVehicleSeconds)},
        {"wall_ms", report.wallMs},
    };
    if (options_.events) line["events"] = Events(report.firstRecord);
    if (options_.path) line["path"] = report.path;
    if (options_.tunnels) {
      line["tunnels"] = report.tunnelled.size();
      line["tunnelled"] = report.tunnelled;
    }
    return line;
  }

 private:
  void Frame() {
    world_.Tick(kFrameSeconds);
    CheckTunnels();
  }
  void CheckTunnels() {
    if (options_.tunnels) tunnels_.Check(WatchedBodies());
  }

  // The run's stick man's parts and its vehicle's, torn or broken off included.
  std::vector<Rigidbody*> WatchedBodies() const {
    std::vector<Rigidbody*> bodies;
    if (const StickMan* man = scene_.run->CurrentStickMan()) {
      for (const auto& [name, part] : man->_AllStickPart) {
        if (part) bodies.push_back(part->_rigi.Get());
      }
    }
    if (const Vehicle* vehicle = scene_.run->CurrentVehicle()) {
      for (const auto& part : vehicle->_AllPart) {
        if (part) bodies.push_back(part->_rigidbody.Get());
      }
    }
    return bodies;
  }

  // What a run is measured against from its force button's press on.
  struct RunWatch {
    std::chrono::steady_clock::time_point wallStart;
    long long stepsAtStart = 0;
    double timeAtStart = 0.0;
    double launchedAt = 0.0;
    bool counting = false;
    RunReport report;
  };

  RunWatch StartWatch() {
    tunnels_.Clear();
    RunWatch watch;
    watch.wallStart = std::chrono::steady_clock::now();
    watch.stepsAtStart = PhysicsSteps();
    watch.timeAtStart = world_.time().time;
    watch.report.ended = "timeout";
    watch.report.firstRecord = AnalyticsService::Of(world_).records().size();
    return watch;
  }

  // Right after the release that launched the run.
  void Launched(RunWatch& watch) {
    usedForce_ = scene_.run->forceBar() ? scene_.run->forceBar()->Value() : 0.0f;
    watch.launchedAt = world_.time().time;
  }

  // After each frame from the launch on; true once the run is complete.
  bool AfterFrame(RunWatch& watch) const {
    const GamePlayCTL& run = *scene_.run;
    RunReport& report = watch.report;
    const double sinceLaunch = world_.time().time - watch.launchedAt;
    if (!run.IsComplete()) {
      if (run.IsCountingDown() && !watch.counting) report.restSeconds = sinceLaunch;
      watch.counting = run.IsCountingDown();
    }
    const StickMan* man = run.CurrentStickMan();
    if (run.CurrentVehicle() && man && man->_IsLeftVehicle && !report.leftVehicleSeconds) {
      report.leftVehicleSeconds = sinceLaunch;
    }
    if (options_.path && man && sinceLaunch >= static_cast<double>(report.path.size()) * kPathEvery) {
      if (auto spine = man->_AllStickPart.find("spine1"); spine != man->_AllStickPart.end() && spine->second) {
        const Vec3 at = spine->second->transform().position();
        report.path.push_back({sinceLaunch, at.x, at.y});
      }
    }
    if (run.IsComplete() && !run.IsTallyCounting()) {
      report.ended = "complete";
      return true;
    }
    return false;
  }

  RunReport Finish(RunWatch& watch) const {
    RunReport& report = watch.report;
    if (report.ended != "complete") report.restSeconds.reset();
    report.gameSeconds = world_.time().time - watch.timeAtStart;
    report.physicsSteps = PhysicsSteps() - watch.stepsAtStart;
    if (options_.tunnels) report.tunnelled = tunnels_.Passages();
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - watch.wallStart).count();
    return report;
  }

  // The analytics records from `first` on, as analytics.jsonl holds them but without their time.
  nlohmann::json Events(std::size_t first) const {
    nlohmann::json events = nlohmann::json::array();
    const auto& records = AnalyticsService::Of(world_).records();
    for (std::size_t i = first; i < records.size(); ++i) {
      nlohmann::json record = nlohmann::json::parse(records[i].Line());
      record.erase("time");
      events.push_back(std::move(record));
    }
    return events;
  }
  long long PhysicsSteps() const { return world_.time().physicsStepCount; }

  // Holds the force button until the bar shows the tick nearest the asked force.
  void Charge() {
    GamePlayCTL& run = *scene_.run;
    run.ClickForce();
    ForceBar* bar = run.forceBar();
    if (!bar) return;
    const float goal = std::round(options_.force / kBarTick) * kBarTick;
    for (int i = 0; i < kMaxChargeFrames && std::fabs(bar->Value() - goal) > kBarTick / 2.0f; ++i) Frame();
  }

  World& world_;
  QuietScene scene_;
  const SimOptions& options_;
  float usedForce_ = 0.0f;
  TunnelWatch tunnels_;
};

// The ids against the catalogue; touches nothing.
std::string CheckIds(const Func& profile, const SimOptions& options) {
  if (!profile.NodeMap(options.map)) return fmt::format("no map with ID {}", options.map);
  if (options.vehicle != 0 && !profile.NodeVehicleShop(options.vehicle)) {
    return fmt::format("no vehicle with ID {}", options.vehicle);
  }
  if (options.stickman && !profile.NodeStickShop(*options.stickman)) {
    return fmt::format("no stick man with ID {}", *options.stickman);
  }
  for (const auto& [holder, prop] : options.props) {
    if (!profile.NodeProp(prop)) return fmt::format("no prop with ID {}", prop);
  }
  return {};
}

// Checks the ids and the map's prop places in a throw-away world, so a bad
// command line writes nothing to a real save.
std::string Validate(const SimOptions& options) {
  World world(WorldOptions{options.seed, {}});
  world.SetService(SettingsStore::InMemory());
  auto scene = OpenQuietScene(world);
  if (!scene) return "the game scene cannot be loaded";
  if (std::string problem = CheckIds(*scene->profile, options); !problem.empty()) return problem;
  return RunDriver(world, *scene, options).SetUp();
}

int Refuse(const std::string& problem) {
  std::fprintf(stderr, "bonefall sim: %s\n", problem.c_str());
  return 2;
}

void PrintRun(const SimOptions& options, int index, const RunReport& report, const nlohmann::json& line) {
  if (options.json) {
    std::printf("%s\n", line.dump().c_str());
  } else {
    std::printf("run %d: %s after %.2f s, score %d, coins %d\n", index, report.ended.c_str(), report.gameSeconds,
                line["score"].get<int>(), line["coins"].get<int>());
  }
}

// The run a replay file watches, played again in a fresh world with a save in memory.
int ReplayRun(const SimOptions& options) {
  ReplayRead read = ReadReplayFile(options.replay);
  if (!read.recording) return Refuse(read.refusal);
  const RunRecording& recording = *read.recording;
  World world(WorldOptions{recording.seed, {}});
  world.SetService(SettingsStore::InMemory());
  auto scene = OpenQuietScene(world);
  if (!scene) return Refuse("the game scene cannot be loaded");
  ReplayDriver replay(world, *scene, recording);
  if (std::string problem = replay.Check(); !problem.empty()) {
    return Refuse(fmt::format("replay {}: {}", options.replay, problem));
  }
  // The report names the run as its recording does.
  SimOptions shown = options;
  shown.map = recording.map;
  shown.stickman = recording.stickman;
  shown.vehicle = recording.vehicle;
  shown.pose = recording.pose;
  shown.props = recording.props;
  shown.seed = recording.seed;
  RunDriver driver(world, *scene, shown);
  const RunReport report = driver.PlayRecorded(replay);
  if (replay.Diverged()) log::Warn("replay {}: the run did not follow its recording", options.replay);
  PrintRun(options, 1, report, driver.Report(report));
  return replay.Diverged() ? 1 : 0;
}

}  // namespace

int RunSimulator(const SimOptions& options) {
  if (!options.replay.empty()) return ReplayRun(options);
  // The summary covers whole runs, the scene's set-up included.
  const auto wallStart = std::chrono::steady_clock::now();
  // A save in memory is thrown away anyway: its own world checks the command
  // line, and a bad one ends the same way before anything is written.
  const bool throwAwaySave = options.dataDir.empty();
  if (!throwAwaySave) {
    if (std::string problem = Validate(options); !problem.empty()) return Refuse(problem);
  }
  LaunchSave save{SettingsStore::InMemory(), {}, {}};
  if (!throwAwaySave) save = OpenLaunchSave(options.dataDir, options.memoryIfBusy);
  if (!save.store) return Refuse(save.refusal);
  World world(WorldOptions{options.seed, {}});
  world.SetService(std::move(save.store));
  if (!save.folder.empty()) world.SetService(std::make_unique<DataFolder>(save.folder));
  auto scene = OpenQuietScene(world);
  if (!scene) return throwAwaySave ? Refuse("the game scene cannot be loaded") : 1;
  if (throwAwaySave) {
    if (std::string problem = CheckIds(*scene->profile, options); !problem.empty()) return Refuse(problem);
  }
  RunDriver driver(world, *scene, options);
  if (std::string problem = driver.SetUp(); !problem.empty()) {
    if (throwAwaySave) return Refuse(problem);
    std::fprintf(stderr, "bonefall sim: %s\n", problem.c_str());
    return 1;
  }
  long long steps = 0;
  double gameSeconds = 0.0;
  for (int i = 0; i < options.repeat; ++i) {
    if (i > 0) driver.ResetForNextRun();
    const RunReport report = driver.Play();
    steps += report.physicsSteps;
    gameSeconds += report.gameSeconds;
    PrintRun(options, i + 1, report, driver.Report(report));
    // A line out means the run's writes are in the save: whoever reads the
    // output (the store trials) may count on that even if the process dies next.
    std::fflush(stdout);
  }
  if (options.repeat > 1) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Game time played per second of wall time (slow motion counts at its slowed rate).
    std::printf("%d runs in %.3f s: %.1f runs per second, %.0f physics steps per second, %.0fx real time\n",
                options.repeat, seconds, options.repeat / seconds, steps / seconds, gameSeconds / seconds);
  }
  return 0;
}

}  // namespace bf
