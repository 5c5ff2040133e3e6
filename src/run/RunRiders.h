#pragma once
// Who rides: the run's stick man and vehicle copies, the pose on the vehicle,
// and the two set-up panels where the vehicle and the stick man are chosen.
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "run/RunPart.h"

namespace bf {

class MenuLink;
class StickMan;
class Vehicle;

class RunRiders : public RunPart {
 public:
  struct Settings {
    std::vector<TemplateRef> _StickManTemplates;  // each carries its catalogue ID
    std::vector<TemplateRef> _VehiclesTemplates;
  };
  Settings settings;

  // A copy of the stick man the profile has chosen, under `parent`; none
  // (logged) when no template carries that ID.
  StickMan* CreateStickMan(Transform* parent);
  // The run's stick man replaced by a fresh one standing beside no vehicle.
  void NewStandingStickMan();
  // Fresh copies of the stick man and the vehicle there are, so damage never
  // carries over; the vehicle keeps its pose.
  void InstantiateStick();
  // `anim` makes the showcase's copy instead of the run's; `reset` starts at pose 0.
  void SetPoseWhenSelectNewVehicle(int id, const std::string& nameVehicle, bool anim, bool reset);
  void DestroyVehicle();
  void _NextPos();
  void _PrePos();
  void ShowPnlVehicle();
  void ShowStickShop();

  StickMan* CurrentStickMan() const { return _StickManCurrent.Get(); }
  Vehicle* CurrentVehicle() const { return _CurrentVehicle.Get(); }
  int numPose() const { return numPose_; }
  // The pose list of the chosen vehicle.
  std::vector<std::string> Poses() const;

 private:
  // The stick man template whose ID is the profile's current stick man; the first
  // one (written back to the profile) when the stored id names none.
  TemplateRef CurrentStickManTemplate() const;
  void _InstanceVehicle(int id, bool anim);
  void ApplyPose(int index);
  int PoseCount() const;
  // After a pose arrow: the stick man takes the pose at numPose, with the click sound.
  void ShowChosenPose();
  // Opens or closes a set-up panel, with the native advert and, on closing, an interstitial.
  void TogglePanel(const Ref<GameObject>& panel, const char* shopTweens, const char* closePlacement,
                   void (MenuLink::*selectNext)());

  Ref<StickMan> _StickManCurrent;
  Ref<Vehicle> _CurrentVehicle;  // none is a valid choice: the run goes on foot
  int _idStringPose = 0;         // catalogue id of the chosen vehicle
  std::string _NameVehicle;      // the key of its pose list
  int numPose_ = 0;
};

}  // namespace bf
