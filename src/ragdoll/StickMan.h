#pragma once
// The ragdoll as a whole. Before the launch it stands in an authored pose
// (animator on, every part kinematic); at the launch it turns into free
// bodies, grips the vehicle through breakable fixed joints and is pushed
// along its aiming arrow. Every physics step it decides whether it is at
// rest (which ends the run), airborne (air points), spinning (flip points),
// riding, falling or bracing, and sets its joint springs to match. Hits and
// tears of its parts become points, slow motion and sounds.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/Bounds.h"

namespace bf {

class Animator;
class AudioSource;
class Joint;
class RandomAudio;
class RunEvents;
class StickManPart;

class StickMan : public Component {
 public:
  // Posture whose springs are set.
  enum class Type { Fly = 0, Defend = 1, Relax = 2, OnVehicle = 3 };

  static constexpr float kDefaultBreakForce = 30000.0f;

  // What scene data sets.
  struct Settings {
    int ID = 1;  // catalogue id
    Ref<Transform> _TargetFollowCam;
    // Grip points of the hands and of the feet, each a child of its body part.
    std::vector<Ref<Transform>> _Holder;
    std::vector<Ref<Transform>> _HolderFoot;
    bool _IsUseHolderFoot = false;
    Ref<GameObject> _ArrowEnd;  // the launch arrow's head; pushes only while shown
    Ref<GameObject> _ArrowStart;
    Ref<Animator> _Animator;
    // Damage settings the parts read.
    Color _ColorTakeDmg{1.0f, 0.2f, 0.2f, 1.0f};
    int MinDmg = 10;
    int BreakDmg = 40;
    float HitTweenTime = 0.3f;    // seconds
    float BreakTweenTime = 0.2f;  // seconds
    std::string BloodNameParticle = "Blood";
    float BloodStrenght = 1.0f;
    TemplateRef _TearBloodTemplate;
    float _BreakForce = kDefaultBreakForce;  // hinge break force and torque
    // Launch push range.
    int _MaxForce = 500;
    int _MinForce = 100;
    // Points.
    float _AirScore = 10.0f;
    float _FlipScore = 100.0f;
    std::vector<std::string> BonesToSlowmo{"Head", "Spine"};
    // Sounds.
    Ref<AudioSource> _AudioScream;
    float _ScreamSoundMinPitch = 0.75f;
    float _ScreamSoundMaxPitch = 1.0f;
    Ref<RandomAudio> _SoundOuch;
    std::vector<AudioClip> _SoundBodyHit;
    std::vector<AudioClip> _SoundBoneBreak;
    std::vector<AudioClip> _SoundOuchHit;
  };
  Settings settings;

  // Every part by node name, filled at creation.
  std::map<std::string, Ref<StickManPart>> _AllStickPart;
  // Grip joints made at the launch; entries stay after their joint is gone.
  std::vector<Ref<Joint>> _HolderJoint;
  std::vector<Ref<Joint>> _HolderJoinFoot;
  bool _IsHolderVehicle = false;
  // Grip the vehicle with the feet too: the setting at creation, then the vehicle's when one is made.
  bool _IsUseHolderFoot = false;
  bool _IsStart = false;
  bool _IsGround = true;
  bool _IsLeftVehicle = false;

  // Points.
  float _AirTime = 0.0f;  // seconds airborne in this run
  float _AirCount = 0.0f;
  float _FlipCount = 0.0f;
  double _StartAirTime = 0.0;  // game time of the last air tick or take-off
  float _rotation = 0.0f;      // spin since the last flip (sum of z angular velocity samples)
  int _TotalBoneBreak = 0;
  std::set<std::string> _BrokenBones;  // parts hit at least once while launched
  std::vector<std::string> TearedParts;
  bool _IsSleep = false;
  // "spine1" left the run's map (beside it or below it): at rest for good,
  // whatever its speed, and it earns nothing more.
  bool _IsOffMap = false;
  Type _AnimType = Type::Fly;

  // Sounds.
  float _screamPitch = 0.0f;
  bool _IsScreamPlay = false;

  // Keyboard toggles.
  bool isBoneShow = true;
  bool isSlow = false;
  bool isBlood = true;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // Plays a standing pose (before the launch).
  void SetPose(const std::string& name);
  // The launch, with the force bar's value (0 to 1).
  void _AddArowForce(float amount);
  // The map the run plays on (Map::PlayArea): leaving it ends the run.
  void SetPlayArea(const Bounds& area) { playArea_ = area; }
  // Lets go of the vehicle with a push up and forward.
  void Eject();
  void SetPartKinematic(bool kinematic);
  void SetHolder();
  bool _CheckHolder() const;
  bool _CheckHolderFoot() const;
  void _BreakJoinFoot();
  void SetAnim(Type type);
  void Scream(float pitch);
  void StopScream();
  void SlowMo();
  void PartOnHit(StickManPart& stickManPart, int damage);
  void PartOnTear(StickManPart& stickManPart);
  void GetAllPart(Transform& tran);

  // Shows or hides the blood effects of the world and this stick man's
  // torn-end stumps (the player's blood level "off" hides them).
  void SetBloodShown(bool shown);

  // The part of that node name, or none.
  StickManPart* Part(const std::string& name) const;
  bool IsTorn(const std::string& name) const;

 private:
  // The launch impulse, shared over every part by its mass.
  void PushWholeBody(const Vec3& impulse);
  bool StepRest(bool showcase);
  void StepAir();
  void StepFlip();
  bool StepVehicleReach();
  Type ChoosePosture(bool nearVehicle) const;
  Routine SlowTime();
  // The world's run controller, or none.
  RunEvents* Run() const;
  void HandleKeys();

  RoutineHandle slowTime_;
  std::optional<Bounds> playArea_;
};

}  // namespace bf
