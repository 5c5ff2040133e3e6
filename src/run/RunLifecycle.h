#pragma once
// One run from set-up to the end: a fresh stick man and the map copy, the
// launch at the force button's release, the eject, the reset request and the
// replay, each behind its advert, and the run screen's keys.
#include <vector>

#include "platform/core/Template.h"
#include "run/RunPart.h"

namespace bf {

class ForceBar;
class Map;
class PropHolder;

class RunLifecycle : public RunPart {
 public:
  struct Settings {
    Ref<ForceBar> _forceBar;
    Ref<GameObject> _ParticleMng;  // node of the particle registry
  };
  Settings settings;

  void StartGame();
  void _CreMap(const TemplateRef& map, bool istestmap);
  // False also re-creates the stick man and the vehicle.
  void ResetGame(bool reset);
  void ClickForce();
  void UnClick();
  void Eject();
  void EnableEject(bool enable);
  void ReplayGame();
  // Left for the menu: not launched any more, its objects and panels hidden,
  // and its points ignored until the next run starts.
  void Abandon();
  void HandleKeys();

  Map* MapCurrent() const { return MapCurrent_.Get(); }
  const std::vector<Ref<PropHolder>>& PropHolders() const { return _PropHolder; }
  bool IsTestMap() const { return _isTestMap; }
  bool IsLaunched() const { return _isClick; }
  bool IsStartGame() const { return _IsStartGame; }
  bool IsLeftRun() const { return _IsLeftRun; }
  int VehicleMission() const { return _VehicleMisison; }
  void SetVehicleMission(int speed) { _VehicleMisison = speed; }

  // After the advert of the force button's reset request, and of the replay button.
  void AfterResetRequest();
  void AfterReplay();

 private:
  Routine HideParticlesBriefly();
  // After a reset request or a replay: a fresh run on the same map.
  void AfterReset();
  void ToggleRunWidgets();

  Ref<Map> MapCurrent_;
  bool _isTestMap = false;                  // a trial of a map
  std::vector<Ref<PropHolder>> _PropHolder;  // the map's prop places, read once per copy
  bool isUI = true;                          // run widgets shown; toggled from the keyboard
  bool _isClick = false;                     // launched, also during the end panel
  bool _IsStartGame = false;                 // launched and not yet reset
  bool _IsLeftRun = false;                   // left for the menu; cleared by StartGame and ResetGame
  bool isJump = false;                       // the keyboard eject has been used
  int _VehicleMisison = 0;                   // the vehicle's top forward speed this run
};

}  // namespace bf
