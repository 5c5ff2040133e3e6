#pragma once
// The run screen's widgets, set by scene data and shared by the parts of the
// run controller. They are plain scene objects shown and hidden by the run;
// one that scene data left out is skipped.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace bf {

struct RunWidgets {
  Ref<GameObject> _ButtonStart;  // the force button
  Ref<GameObject> _ButtonLeft;   // the set-up controls
  Ref<GameObject> _ButtonEject;
  Ref<GameObject> _ButtonProp;
  Ref<GameObject> _ButtonPropDone;
  Ref<GameObject> _PnlVehicle;
  Ref<GameObject> _PnlStickShop;
  Ref<GameObject> _PnlProp;
  Ref<GameObject> _PnlEndGame;
  Ref<Label> _TxtScore;
  Ref<Label> _TxtBestScore;
  Ref<Label> _TxtCountDown;
  Ref<GameObject> _pnlScore;
  Ref<GameObject> _BtnWatchCoins;
  Ref<GameObject> _BtnSetting;
  Ref<GameObject> BtnReplay;
  Ref<GameObject> BtnWatchReplay;  // shown only where a replay can be watched (a window)
  Ref<GameObject> _BtnBackToMenu;
  Ref<GameObject> _BtnX2CoinEndGame;
  Ref<GameObject> _BtnGet1000Coin;
  Ref<GameObject> _GridButtonBottom;  // the end panel's buttons
  Ref<Label> _TxtCoin;                // coins won from a video, shown briefly
};

inline void Show(const Ref<GameObject>& widget, bool shown) {
  if (GameObject* object = widget.Get()) object->SetActive(shown);
}

inline void WriteLabel(const Ref<Label>& label, const std::string& text) {
  if (Label* shown = label.Get()) shown->SetText(text);
}

// Enabling a grid lays its children out again.
inline void Relayout(const Ref<GameObject>& grid) {
  if (GameObject* object = grid.Get()) {
    object->SetActive(false);
    object->SetActive(true);
  }
}

}  // namespace bf
