#include "app/Launcher.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace bf {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Ten seconds of game: what a plain start runs when there is no window to show.
constexpr int kDemoFrames = 600;

int RunHeadless(const LaunchOptions& options) {
  World world(WorldOptions{options.seed.value_or(5489u), {}});
  world.SetService(SettingsStore::OpenFolder(SettingsStore::DefaultFolder(options.dataDir)));
  LoadGameScene(world);
  for (int i = 0; i < options.frames; ++i) world.Tick(kFrameSeconds);
  log::Info("headless run finished after {} frames", options.frames);
  return 0;
}

}  // namespace

int RunBonefall(const std::vector<std::string>& args) {
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const LaunchOptions& options = parsed.options;
  switch (options.mode) {
    case LaunchOptions::Mode::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case LaunchOptions::Mode::Headless:
      return RunHeadless(options);
    case LaunchOptions::Mode::Play:
      break;
  }
  // The window back-end has not landed yet: a plain start runs the headless demo.
  log::Warn("no window in this build yet; running the headless demo for {} frames", kDemoFrames);
  LaunchOptions demo = options;
  demo.frames = options.frames > 0 ? options.frames : kDemoFrames;
  return RunHeadless(demo);
}

}  // namespace bf
