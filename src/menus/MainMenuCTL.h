#pragma once
// The switchboard of the game scene: main menu (with the view behind it),
// map screen and run screen; the pause, settings and rating panels; the sound
// and slow-motion switches; the advert wrappers that always leave the game
// unpaused; the click sound; the day-played report. The coin balance and its
// animations are the CoinDisplay's, reached through the operations here.
// Escape is back (or pause, on the run screen); the pause binding pauses a run.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "run/MainMenuCalls.h"

namespace bf {

class AudioSource;
class CoinDisplay;
class Label;
class TweenPosition;

// The live features reach it as their world's MainMenuCalls.
class MainMenuCTL : public Component, public MainMenuCalls {
 public:
  // What scene data sets.
  struct Settings {
    Ref<GameObject> _PnlMainMenu;
    Ref<GameObject> _PnlAnimShowMainMenu;  // the view behind the main menu
    Ref<GameObject> _PnlSelectStage;       // the map screen
    Ref<GameObject> _BGTron;               // background of the map screen
    Ref<GameObject> _PnlGamePlay;          // the run screen
    Ref<GameObject> _PnlUiGamePlay;        // the run screen's panels
    Ref<GameObject> _PnlPause;
    Ref<GameObject> _PnlSetting;
    Ref<GameObject> _Pnlrate;
    std::vector<Ref<GameObject>> _AnimMainMenu, _AnimLevelSelect, _AnimGamePlay, _AnimGamePause, _AnimSetting,
        _AnimRate, _AllTweenEndGamePlay, _AllTweenVehicleShop, _AllTweenStickShop, _AllTweenPropShop;
    Ref<AudioSource> _AudioClick;
    // The switches: an on label, an off label, and the knob's tween (start = on, end = off).
    Ref<GameObject> _TxtSoundOn, _TxtSoundOff;
    Ref<TweenPosition> _CircleMoveSound;
    Ref<GameObject> _TxtSlowOn, _TxtSlowOff;
    Ref<TweenPosition> _CircleMoveSlow;
    Ref<GameObject> _TxtRate, _TxtLikeus;  // the rating prompt's two texts
    Ref<CoinDisplay> _Coins;
    // Start the run's showcase whenever the main menu shows; off while the
    // scene has no showcase maps, so the plain map view behind it stays.
    bool _PlayShowcase = true;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The click of every button; silent unless sound is on.
  void ClickButton() override;
  // Adverts: both wrappers hide the pause panel and unpause before their callback.
  void InterAds(const std::string& placement, std::function<void()> onClosed);
  void RewardAds(std::function<void()> onRewarded, std::function<void()> onClosed = {}) override;

  // Coins (the CoinDisplay's).
  void SetCoin(int coin, float delay) override;
  void ShowPnlCoin(int textCoin) override;
  void StartAnimCoin(const Vec3& from, bool havezone, const Vec3& zone) override;
  void SpawnEffectCoin(const Vec3& from, bool havezone, const Vec3& zone);
  void SetLabelCoinsActive(bool value);

  // Replays the tweens of every node of the list from their start.
  void PlayTween(const std::vector<Ref<GameObject>>& list);
  // 1 vehicle shop, 2 stick man shop, 3 prop shop; other values do nothing.
  void PlayTweenShop(int shop);
  void PlayTweenEndGame();

  // Screens.
  void ShowGamePlay();
  void BackToMenu();
  void LevelSelectShow();
  void ActivePause();
  void ActiveSetting();
  void ShowPnlMainMenuIfHaveDaily(bool havedailybonus) override;
  // Escape: closes the topmost panel, else goes one screen back; on the run screen it pauses.
  void Back();

  // Settings.
  void StartShowInSetting();
  void ChangeSoundOnOff();
  void ChangeSlowOnOff();

  // Rating.
  void ActivePnlRate(bool active);
  void RateEndGame();
  void Rate();
  void Share();

  void CheckingDayPlaying() override;

  bool MainMenuShown() const;
  bool MapScreenShown() const;
  bool RunScreenShown() const;

  Settings settings;
  bool IsAdShow = false;      // set while an advert is asked for; nothing reads it
  bool isDayPlaying = false;  // the new day was reported in this run of the game

 private:
  void Unpause();
  bool CloseRunPanel();
  void StartShowcase();
};

}  // namespace bf
