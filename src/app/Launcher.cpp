#include "app/Launcher.h"

#include <cstdio>

#include "app/BootScene.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/GameClock.h"
#include "app/InputScript.h"
#include "app/GameScene.h"
#include "app/GameServices.h"
#include "app/LaunchSave.h"
#include "app/ReplayViewer.h"
#include "app/WindowReplayWatcher.h"
#include "app/SimCommandLine.h"
#include "app/Simulator.h"
#include "game/PlayerSettings.h"
#include "localization/LanguageSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/GameHost.h"
#include "platform/window/Window.h"
#include "profile/CatalogueReading.h"
#include "run/ReplayFile.h"

namespace bf {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Launch strength of the demo run a plain start plays when there is no window.
constexpr float kDemoForce = 0.8f;
// Frames a script plays on after its last step when --frames does not say.
constexpr int kFramesAfterScript = 30;

// Whether the catalogue lists the map, asked before the save is touched. A
// missing catalogue says yes: loading the scene then reports the real fault.
bool CatalogueHasMap(int mapId) {
  const std::optional<std::string> text = Resources().LoadText("Data/Map");
  return !text || FindById(ParseCatalogueArray(*text, "Data/Map"), mapId) != nullptr;
}

// The world with its engine systems and save, holding the game scene or a demo;
// none (logged) when the scene cannot be made. With no save, the folder was
// refused: its line is printed and the exit code is 2.
std::unique_ptr<World> MakeWorld(const LaunchOptions& options, bool onlineTime, int& exitCode) {
  LaunchSave save = OpenLaunchSave(options.dataDir);
  if (!save.store) {
    std::fprintf(stderr, "bonefall: %s\n", save.refusal.c_str());
    exitCode = 2;
    return nullptr;
  }
  exitCode = 1;
  log::Info("content from {}", Resources::DefaultRoot().string());
  auto world = std::make_unique<World>(WorldOptions{options.seed.value_or(5489u), {}});
  world->SetService(std::move(save.store));
  world->SetService(std::make_unique<DataFolder>(save.folder));
  world->AddSystem(std::make_unique<InputSystem>(*world));
  world->AddSystem(std::make_unique<RenderSystem>(*world));
  PlayerSettings::Apply(*world);
  if (!options.demo.empty()) {
    if (LoadDemoScene(*world, options.demo) == nullptr) return nullptr;
    return world;
  }
  // Unattended runs (headless, pictures) replay exactly: the game scene's
  // background reading is waited for, not raced against the frames.
  SceneManager::Of(*world).SetWaitForReading(!onlineTime);
  // The boot scene comes first: its first object runs the first-launch wipe of
  // the save before the services or the clock write to it.
  if (!LoadBootScene(*world)) return nullptr;
  StartGameClock(*world, options, onlineTime);
  StartGameServices(*world, options, onlineTime);
  // Without a map the game scene opens at its main menu.
  if (options.map) OpenRunWhenGameSceneLoads(*world, *options.map);
  return world;
}

int RunHeadless(World& world, int frames, const InputScript* script) {
  for (int frame = 1; frame <= frames; ++frame) {
    if (script) script->QueueFrame(frame);
    world.Tick(kFrameSeconds);
  }
  log::Info("headless run finished after {} frames", frames);
  return 0;
}

// The script of --input, if any; false (with a message) when it cannot be used.
bool LoadScript(const LaunchOptions& options, bool windowed, std::optional<InputScript>& script) {
  if (options.input.empty()) return true;
  std::string error;
  script = ReadInputScript(options.input, error);
  if (!script) {
    log::Error("--input {}: {}", options.input, error);
    return false;
  }
  if (!windowed && !script->Shots().empty()) {
    log::Error("--input {}: screenshots need a window", options.input);
    return false;
  }
  return true;
}

int FramesToRun(const LaunchOptions& options, const std::optional<InputScript>& script) {
  if (options.frames > 0 || !script) return options.frames;
  return script->lastFrame() + kFramesAfterScript;
}

// --replay FILE: the kept run on the replay screen; without a window, its report.
int WatchReplayFile(const LaunchOptions& options) {
  const ReplayRead read = ReadReplayFile(options.replay);
  if (!read.recording) {
    std::fprintf(stderr, "bonefall: %s\n", read.refusal.c_str());
    return 2;
  }
  std::string whyNot;
  std::unique_ptr<Window> window = Window::Open("Bonefall", whyNot);
  if (!window) {
    log::Warn("{}; reporting the replayed run instead", whyNot);
    SimOptions report;
    report.replay = options.replay;
    return RunSimulator(report);
  }
  std::optional<InputScript> script;
  if (!LoadScript(options, true, script)) return 1;
  // The player's language and volumes, when the save can be read (another copy may hold it).
  std::string language;
  ReplayViewer::Options shown;
  if (const LaunchSave save = OpenLaunchSave(options.dataDir, true); save.store) {
    language = save.store->GetString(kLanguageKey, kDefaultLanguage);
    const PlayerSettings prefs(*save.store);
    shown.mix = {prefs.masterVolume(), prefs.musicVolume(), prefs.effectsVolume()};
  }
  ReplayViewer viewer(*read.recording, options.replay, language);
  std::string why;
  if (!viewer.Open(why)) {
    std::fprintf(stderr, "bonefall: replay %s: %s\n", options.replay.c_str(), why.c_str());
    return 2;
  }
  shown.frames = FramesToRun(options, script);
  shown.screenshot = options.screenshot;
  if (script) {
    shown.shots = script->Shots();
    shown.beforeFrame = [&script](int frame) {
      script->QueueFrame(frame);
      return frame;
    };
  }
  return viewer.Run(*window, shown);
}

int Play(const LaunchOptions& options) {
  if (!options.replay.empty()) return WatchReplayFile(options);
  std::string whyNot;
  std::unique_ptr<Window> window = Window::Open("Bonefall", whyNot);
  if (!window && !options.screenshot.empty()) {
    log::Error("--screenshot needs a window: {}", whyNot);
    return 1;
  }
  if (!window && options.demo.empty() && options.frames == 0 && options.input.empty()) {
    // Nothing to show a player on: play one whole run by itself and report it.
    SimOptions demo;
    demo.map = options.map.value_or(demo.map);
    log::Warn("{}; playing a headless demo run on map {} instead", whyNot, demo.map);
    demo.force = kDemoForce;
    demo.seed = options.seed.value_or(demo.seed);
    demo.dataDir = options.dataDir;
    return RunSimulator(demo);
  }
  std::optional<InputScript> script;
  if (!LoadScript(options, window != nullptr, script)) return 1;
  // Unattended runs (pictures, scripts) keep to the machine's clock, so they never wait on the network.
  int failure = 1;
  auto world = MakeWorld(options, window != nullptr && options.screenshot.empty() && options.input.empty(), failure);
  if (!world) return failure;
  const int frames = FramesToRun(options, script);
  if (!window) {
    log::Warn("{}; running headless for {} frames instead", whyNot, frames);
    return RunHeadless(*world, frames, script ? &*script : nullptr);
  }
  // The player's window size and full screen from the first frame on.
  world->ProvideService<DisplayMode>(window.get());
  PlayerSettings::ApplyDisplay(*world);
  // A script counts the pictures of every screen, the replay screen opened over the game too.
  int scriptFrame = 0;
  const auto scripted = [&script, &scriptFrame](int) {
    script->QueueFrame(++scriptFrame);
    return scriptFrame;
  };
  auto watcher = std::make_unique<WindowReplayWatcher>(*world, *window);
  if (script) watcher->SetScript(scripted, script->Shots());
  world->SetService<ReplayWatcher>(std::move(watcher));
  HostOptions host;
  host.frames = frames;
  host.fullscreenKey = [&world] { PlayerSettings::ToggleFullScreen(*world); };
  host.screenshot = options.screenshot;
  if (script) {
    host.shots = script->Shots();
    host.beforeFrame = scripted;
  }
  const int result = RunInWindow(*world, *window, host);
  // Scene objects go before the window and its GL context.
  world.reset();
  return result;
}

}  // namespace

int RunBonefall(const std::vector<std::string>& args) {
  if (!args.empty() && args.front() == "sim") {
    SimParseResult sim = ParseSimCommandLine({args.begin() + 1, args.end()});
    if (!sim.error.empty()) {
      std::fprintf(stderr, "%s\n", sim.error.c_str());
      return 2;
    }
    if (sim.options.help) {
      std::fputs(SimUsageText().c_str(), stdout);
      return 0;
    }
    return RunSimulator(sim.options);
  }
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const LaunchOptions& options = parsed.options;
  if (options.mode != LaunchOptions::Mode::Help && options.demo.empty() && options.map &&
      !CatalogueHasMap(*options.map)) {
    std::fprintf(stderr, "bonefall: no map with ID %d\n", *options.map);
    return 2;
  }
  switch (options.mode) {
    case LaunchOptions::Mode::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case LaunchOptions::Mode::Headless: {
      if (!options.replay.empty()) {
        SimOptions report;
        report.replay = options.replay;
        return RunSimulator(report);
      }
      std::optional<InputScript> script;
      if (!LoadScript(options, false, script)) return 1;
      int failure = 1;
      auto world = MakeWorld(options, false, failure);
      return world ? RunHeadless(*world, FramesToRun(options, script), script ? &*script : nullptr) : failure;
    }
    case LaunchOptions::Mode::Play:
      break;
  }
  return Play(options);
}

}  // namespace bf
