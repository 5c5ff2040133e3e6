#pragma once
// A small headless world for hazard tests: real physics, a stand-in run
// controller, and builders for plain bodies, ground and a one-part stick man.
#include <memory>
#include <string>
#include <vector>

#include "game/RunEvents.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace bf {

class Rigidbody;
class StickMan;

namespace test {

constexpr float kStep = 1.0f / 60.0f;

// Registers itself as the run controller for its lifetime.
class StandInRun final : public RunEvents {
 public:
  StandInRun() { SetInstance(this); }
  ~StandInRun() override { SetInstance(nullptr); }
  StandInRun(const StandInRun&) = delete;
  StandInRun& operator=(const StandInRun&) = delete;

  bool IsShowcase() const override { return showcase; }
  bool IsStartGame() const override { return started; }
  void AddScore(int, ScoreEnum, const Object*) override {}
  void StickManAtRest(const StickMan&) override {}
  void StickManMoving(const StickMan&) override {}
  void EnableEject(bool) override {}
  void ChangeSlowTime() override { ++slowTimes; }
  StickMan* CurrentStickMan() const override { return stickMan; }
  int VehicleMission() const override { return 0; }
  void SetVehicleMission(int) override {}
  void GetPosiSetProp(PropHolder& holder) override { picked.push_back(&holder); }

  bool showcase = false;
  bool started = false;
  StickMan* stickMan = nullptr;
  int slowTimes = 0;
  std::vector<PropHolder*> picked;
};

enum class Kind { Static, Dynamic, Kinematic };

struct BoxSpec {
  std::string name = "box";
  Vec3 position{0.0f};
  Vec2 size{1.0f, 1.0f};
  Kind kind = Kind::Dynamic;
  int layer = 0;
  float mass = 1.0f;
  bool gravity = true;
  bool trigger = false;
};

GameObject* MakeBox(World& world, const BoxSpec& boxDesc, Transform* parent = nullptr);
Rigidbody* BodyOf(GameObject* object);
// A flat strip of ground (layer 8) along y = `height`, from x0 to x1, carrying a Ground.
GameObject* MakeGround(World& world, float x0, float x1, float height = 0.0f);

// Runs n frames of one physics step each.
void Steps(World& world, int n);

}  // namespace test
}  // namespace bf
