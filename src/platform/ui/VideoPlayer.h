#pragma once
// The video panel's player. This build decodes no video: it stands in with a
// labelled placeholder (its caption label names the clip and says that it
// plays) and reports play and stop, so the screens around it behave as with
// a real player. Scene data gives the caption label.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace bf {

class VideoPlayer : public Component {
 public:
  // The clip to play next: an address or a file path.
  std::string url;
  Ref<Label> caption;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  // What the caption says while a clip plays.
  static std::string CaptionFor(const std::string& url);

 private:
  bool playing_ = false;
};

}  // namespace bf
