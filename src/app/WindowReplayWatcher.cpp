#include "app/WindowReplayWatcher.h"

#include "app/ReplayViewer.h"
#include "game/PlayerSettings.h"
#include "localization/LanguageSetting.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "run/GamePlayCTL.h"

namespace bf {

void WindowReplayWatcher::Watch(const RunRecording& recording) {
  const GamePlayCTL* run = game_.GetService<GamePlayCTL>();
  const std::filesystem::path file = run && run->LastReplayFile() ? *run->LastReplayFile() : std::filesystem::path();
  ReplayViewer::Options options;
  options.language = StoredLanguage();  // read while the game's save is the current one
  options.fullscreenKey = [this] { PlayerSettings::ToggleFullScreen(game_); };
  ReplayViewer viewer(recording, file);
  std::string why;
  if (!viewer.Open(why)) {
    log::Error("replay: the last run cannot be played again: {}", why);
    return;
  }
  viewer.Run(window_, options);
}

}  // namespace bf
