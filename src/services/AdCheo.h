#pragma once
// Shows what cross promotion holds: the promoted icon on the main menu and
// at the end of a run, the banner in the settings panel and at the end of a
// run, and the video panel, whose tap opens the promoted game's store page.
// One in the game scene, offered as a world service; without the manager (or
// before its set-up) nothing shows. The widgets are hidden in scene data and
// shown only here.
#include "platform/core/Component.h"
#include "platform/ui/Picture.h"
#include "platform/ui/VideoPlayer.h"

namespace bf {

class CrossPromotionManager;

class AdCheo : public Component {
 public:
  // Every promoted picture is shown at this size, whatever its own.
  static constexpr float kIconSide = 128.0f;

  struct Settings {
    Ref<Picture> _BtnIcon;          // on the main menu
    Ref<Picture> _BtnIconEndGame;   // on the end panel
    Ref<GameObject> VideoShow;      // the video panel
    Ref<VideoPlayer> _Video;
    Ref<Picture> _BtnBanner;         // in the settings panel
    Ref<Picture> _BtnBannerEndGame;  // on the end panel
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowAllStart();
  void ShowIcon(bool endGame);
  void ShowVideo();
  void ShowBanner(bool endgame);
  void CloseVideo();
  void ClickVideo();
  void ShowVideoEndGame();

 private:
  CrossPromotionManager* Manager() const;
};

}  // namespace bf
