/*
 * Stands in for playback: Play and Stop flip a flag and write log lines, and Play also sets the
 * caption if there is one.
 */
#include "platform/ui/VideoPlayer.h"

#include <fmt/format.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<VideoPlayer>("VideoPlayer")
                             .Field("url", &VideoPlayer::url)
                             .Field("caption", &VideoPlayer::caption)
                             .Register();
}  // namespace

std::string VideoPlayer::CaptionFor(const std::string& url) {
  // "clips/intro.mp4" is shown as "intro.mp4"; an address ending in a slash leaves nothing and
  // shows "(no name)".
  const std::size_t slash = url.find_last_of('/');
  const std::string clip = slash == std::string::npos ? url : url.substr(slash + 1);
  return fmt::format("Video preview\n{}", clip.empty() ? std::string("(no name)") : clip);
}

void VideoPlayer::Play() {
  // An empty url changes no state, so a player that was already playing stays so.
  if (url.empty()) {
    log::Warn("video: nothing to play");
    return;
  }
  playing_ = true;
  if (Label* label = caption.Get()) label->SetText(CaptionFor(url));
  log::Info("video: playing {} (placeholder: this build shows no video frames)", url);
}

void VideoPlayer::Stop() {
  // A repeated Stop logs nothing.
  if (!playing_) return;
  playing_ = false;
  log::Info("video: stopped");
}

}  // namespace bf
