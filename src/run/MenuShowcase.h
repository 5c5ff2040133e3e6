#pragma once
// The unattended scene behind the main menu: the player's stick man on one
// of four vehicles is launched into a random hazard on a random showcase
// map, and a moment after a crash the scene freezes almost still. While it
// plays, nothing scores, ends, sounds of damage or counts for missions.
#include <vector>

#include "platform/core/Template.h"
#include "run/RunPart.h"

namespace bf {

class StickMan;
class Vehicle;

class MenuShowcase : public RunPart {
 public:
  struct Settings {
    // The showcase maps; index 0 and 1 have placements of their own.
    std::vector<Ref<GameObject>> _MapAnim;
    std::vector<TemplateRef> _PropAnimTemplates;
    Ref<Transform> ParentAnim;  // parent of the showcase stick man and vehicle
  };
  Settings settings;

  void AnimShowMainMenu();
  // Freeze-frame: a quarter second on, time almost stops until something restores it.
  void ChangeSlowTime();
  // A run starts: showcase mode ends, a pending launch and freeze-frame are
  // cancelled, the showcase copies go and the showcase maps hide, so nothing
  // of the showcase can score into, end or collide with the real run.
  void Stop();
  // The showcase vehicle copy, replacing the previous one.
  void AdoptVehicle(Vehicle* vehicle);

  bool IsPlaying() const { return _IsAnimMainMenuIsPlay; }
  // The copies of the showcase under way, none between showcases.
  StickMan* ShowcaseStickMan() const { return _StickManMainMenu.Get(); }
  Vehicle* ShowcaseVehicle() const { return _CurrentVehicleMainMenu.Get(); }
  GameObject* ShowcaseProp() const { return _PropNowAnimMainMenu.Get(); }

 private:
  Routine TimeChange();
  Routine Launch(int mapIndex);

  bool _IsAnimMainMenuIsPlay = false;
  Ref<StickMan> _StickManMainMenu;
  Ref<Vehicle> _CurrentVehicleMainMenu;
  Ref<GameObject> _PropNowAnimMainMenu;
  RoutineHandle _CoroSlowTime;
  RoutineHandle launch_;

  void DestroyCopies();
  void Retire(GameObject& copy);
};

}  // namespace bf
