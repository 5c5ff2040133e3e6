#pragma once
// The calls that body parts, stick men, vehicles and hazards make up into the
// run controller. The run controller implements this and offers itself as
// its world's RunEvents service from its first frame; until then (and in a
// world without one) callers find none and skip the call.
#include "game/ScoreEnum.h"
#include "platform/core/Object.h"

namespace bf {

class PropHolder;
class StickMan;
class World;

class RunEvents {
 public:
  virtual ~RunEvents() = default;

  // The menu showcase is playing: nothing scores, ends, sounds of damage or counts for missions.
  virtual bool IsShowcase() const = 0;
  // The run is launched and not yet reset.
  virtual bool IsStartGame() const = 0;
  // The run screen is up (set-up, the run or its end panel): panels that open by themselves wait.
  virtual bool IsRunScreenShown() const = 0;
  // Points of a run. `source` is the stick man or vehicle that earned them;
  // the controller takes points only from the run's own stick man and vehicle.
  virtual void AddScore(int amount, ScoreEnum type, const Object* source) = 0;
  // The stick man came to rest (start the end countdown) or moves again (cancel it).
  virtual void StickManAtRest(const StickMan& source) = 0;
  virtual void StickManMoving(const StickMan& source) = 0;
  virtual void EnableEject(bool enable) = 0;
  // Freeze-frame of the showcase.
  virtual void ChangeSlowTime() = 0;
  // The run's stick man, or none.
  virtual StickMan* CurrentStickMan() const = 0;
  // Highest forward speed of the vehicle in this run (whole units per second).
  virtual int VehicleMission() const = 0;
  virtual void SetVehicleMission(int speed) = 0;
  // A tap on a prop place: select it for placing a prop.
  virtual void GetPosiSetProp(PropHolder& holder) = 0;
};

// The menu showcase plays in `world`; false in a world without a run controller.
bool ShowcasePlaying(const World& world);

}  // namespace bf
