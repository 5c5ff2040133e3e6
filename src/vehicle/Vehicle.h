#pragma once
// A launched vehicle: rigid bodies on joints that carry the stick man.
//
// It waits, every part kinematic, until the run hands it the force bar's value
// (AddForce). Then the driven wheels' motors start, a drive force ramps up on
// the move body and a short fading push kicks the push body. Parts come off
// when the physics engine breaks their joints (VehiclePart), and the engine
// note follows the fastest driven wheel that is still attached.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bf {

class Rigidbody;
class VehiclePart;
class VehicalWheel;
class EngineAudio;

class Vehicle : public Component {
 public:
  // What scene data sets.
  struct Settings {
    // Catalogue id; the heavy vehicle 18 gives the stick man stronger grips.
    int ID = 0;
    Ref<Rigidbody> _pushBody;
    Vec2 _PushBodyForce{0.0f, 0.0f};
    Ref<Rigidbody> _MoveBody;
    Vec2 _MoveForce{0.0f, 0.0f};
    float _Frame = 10.0f;  // length of the drive ramp, physics steps
    float _Speed = 0.0f;   // wheel motor target is -60 x _Speed degrees per second
    float _MaxTorque = 0.0f;
    std::string _CrashParticleName = "Crash";
    Ref<EngineAudio> _engineAudio;
    bool _isUseMoveBodyEngine = false;
    bool _IsUseHolderFoot = false;
    bool _isUseMoveForce = false;
  };
  Settings settings;

  std::vector<Ref<VehiclePart>> _AllPart;
  std::vector<Ref<VehicalWheel>> _torquedWheels;
  std::vector<Ref<VehicalWheel>> _notBrokentorquedWheels;
  float _amount = 0.0f;
  int _TotalBreak = 0;
  float _engineAudioSound = 0.0f;
  bool _IsStart = false;
  bool _engineBroken = false;
  float abc = 0.0f;  // drive-ramp counter, physics steps
  RoutineHandle PushForceecec;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The launch, with the force bar's value (0 to 1).
  void AddForce(float amount);
  // A speed-up push from speed-up ground; ignored while one is running.
  void PushForce(int frames, float delay);
  // True when every driven wheel still exists and is attached (true for none).
  bool CheckHaveWheel() const;

 private:
  // The authored drive ramp, or the default when it is not positive.
  float RampSteps() const;
  Routine _PushForce(Vec3 force, int frames, float delay);
  void StepDriveForce();
  void RecordVelocityMission();
  void StepEngineSound();
};

}  // namespace bf
