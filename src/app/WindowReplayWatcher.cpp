#include "app/WindowReplayWatcher.h"

#include "app/ReplayViewer.h"
#include "game/PlayerSettings.h"
#include "platform/audio/AudioSystem.h"
#include "localization/LanguageSetting.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "run/GamePlayCTL.h"

namespace bf {

void WindowReplayWatcher::SetScript(std::function<int(int)> beforeFrame,
                                    std::vector<std::pair<int, std::string>> shots) {
  beforeFrame_ = std::move(beforeFrame);
  shots_ = std::move(shots);
}

void WindowReplayWatcher::Watch(const RunRecording& recording) {
  const GamePlayCTL* run = game_.GetService<GamePlayCTL>();
  const std::filesystem::path file = run && run->LastReplayFile() ? *run->LastReplayFile() : std::filesystem::path();
  ReplayViewer::Options options;
  options.beforeFrame = beforeFrame_;
  options.shots = shots_;
  options.fullscreenKey = [this] { PlayerSettings::ToggleFullScreen(game_); };
  AudioSystem& gameSounds = AudioSystem::Of(game_);
  options.mix = gameSounds.mix();
  // The language is read while the game's save is the current one.
  ReplayViewer viewer(recording, file, StoredLanguage());
  std::string why;
  if (!viewer.Open(why)) {
    log::Error("replay: the last run cannot be played again: {}", why);
    return;
  }
  // The game's own sounds (its music) wait where they are while the replay sounds.
  gameSounds.SetPlaybackRate(0.0f);
  viewer.Run(window_, options);
  gameSounds.SetPlaybackRate(1.0f);
}

}  // namespace bf
