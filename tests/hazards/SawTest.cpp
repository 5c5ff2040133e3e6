#include <gtest/gtest.h>

#include <algorithm>

#include "HazardTestKit.h"
#include "TestStickMan.h"
#include "hazards/Saw.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileKeys.h"
#include "ragdoll/StickMan.h"

namespace bf {
namespace {

// A blade of radius 1 at the origin, and something coming down onto its top.
struct SawWorld {
  explicit SawWorld(float rotateSpeed) : rotateSpeed_(rotateSpeed) { saw = MakeBlade(0.0f); }
  Saw* MakeBlade(float x) {
    GameObject* blade = world.CreateGameObject("saw");
    blade->SetLayer(Layer::Hazard);
    blade->transform().SetPosition(Vec3(x, 0.0f, 0.0f));
    blade->AddComponent<SphereCollider>()->SetRadius(1.0f);
    blade->AddComponent<AudioSource>()->playOnAwake = false;
    auto* made = blade->AddComponent<Saw>();
    made->settings._rotateSpeed = rotateSpeed_;
    return made;
  }
  // A box falling onto the top of the blade; blades at x = 0 and, for a second box, at `x`.
  GameObject* DropBox(float x = 0.0f) {
    if (x != 0.0f) MakeBlade(x);
    test::BoxSpec boxDesc;
    boxDesc.position = Vec3(x, 1.4f, 0.0f);
    boxDesc.size = Vec2(0.5f, 0.5f);
    boxDesc.gravity = false;
    GameObject* box = test::MakeBox(world, boxDesc);
    test::BodyOf(box)->SetVelocity(Vec3(0.0f, -3.0f, 0.0f));
    return box;
  }
  float rotateSpeed_;
  test::TestWorld world;
  Saw* saw = nullptr;
};

struct SignCase {
  float rotateSpeed;
  float flingSign;  // sign of the body's x velocity after the cut (the blade's top runs along it)
  float spinSign;   // sign of the body's spin
};

class SawSigns : public ::testing::TestWithParam<SignCase> {};

TEST_P(SawSigns, TheSpinSetsTheFlingAndTorqueDirections) {
  SawWorld w(GetParam().rotateSpeed);
  // One box that cannot turn shows the fling (a spinning box rolls off the
  // blade whichever way it spins), one free box shows the torque.
  Rigidbody* slider = test::BodyOf(w.DropBox(-3.0f));
  slider->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Rigidbody* spinner = test::BodyOf(w.DropBox(3.0f));
  float fling = 0.0f, spin = 0.0f;
  for (int i = 0; i < 12; ++i) {
    w.world.Tick(test::kStep);
    fling = std::max(fling, slider->velocity().x * GetParam().flingSign);
    spin = std::max(spin, spinner->angularVelocity().z * GetParam().spinSign);
  }
  EXPECT_GT(fling, 1.0f) << "100 along the blade: 1.7 units per second per step";
  EXPECT_GT(spin, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Spins, SawSigns,
                         ::testing::Values(SignCase{-1000.0f, 1.0f, 1.0f}, SignCase{1000.0f, -1.0f, -1.0f}));

TEST(Saw, BladeTangentIsTheUnitNormalTurnedAQuarterClockwise) {
  const Vec3 d = Saw::BladeTangent(Vec3(0.0f, -2.0f, 0.0f));
  EXPECT_NEAR(d.x, -1.0f, 1e-6f);
  EXPECT_NEAR(d.y, 0.0f, 1e-6f);
  EXPECT_EQ(Saw::BladeTangent(Vec3(0.0f, 0.0f, 1.0f)), Vec3(0.0f)) << "no plane normal: no fling";
}

TEST(Saw, CutsABodyPartAgainOnlyOnceItsCutIntervalHasPassed) {
  struct Case {
    float interval;  // game seconds
    int minCuts;
    int maxCuts;
  };
  // Twelve steps of contact: a fifth of a second.
  for (const Case c : {Case{0.0f, 2, 12}, Case{1.0f, 1, 1}}) {
    SawWorld w(-1000.0f);
    w.saw->settings._Damage = 0.0f;
    w.saw->settings.CutInterval = c.interval;
    auto man = test::MakeStickMan(w.world, Vec3(0.0f, 1.4f, 0.0f));
    test::BodyOf(man->object)->SetUseGravity(false);
    test::BodyOf(man->object)->SetVelocity(Vec3(0.0f, -3.0f, 0.0f));
    w.world.Steps(12);
    // The part's own impact damage is recorded too; it is small at this speed.
    const auto cuts = std::count(man->hits.begin(), man->hits.end(), 25);
    EXPECT_GE(cuts, c.minCuts) << "interval " << c.interval;
    EXPECT_LE(cuts, c.maxCuts) << "interval " << c.interval;
    for (int hit : man->hits) EXPECT_TRUE(hit == 25 || hit < 10) << hit;
  }
}

TEST(Saw, DamageGrowsWithTheContactSpeed) {
  SawWorld w(-1000.0f);
  w.saw->settings._Damage = 2.0f;
  auto man = test::MakeStickMan(w.world, Vec3(0.0f, 1.6f, 0.0f));
  test::BodyOf(man->object)->SetUseGravity(false);
  test::BodyOf(man->object)->SetVelocity(Vec3(0.0f, -20.0f, 0.0f));
  w.world.Steps(3);
  ASSERT_FALSE(man->hits.empty());
  const int deepest = *std::max_element(man->hits.begin(), man->hits.end());
  EXPECT_GE(deepest, 25 + 2 * 19) << "about 20 units per second of contact speed, 2 per unit";
  EXPECT_LE(deepest, 25 + 2 * 21);
}

TEST(Saw, TheCuttingSoundHoldsOffOtherStartsOnlyWhileItPlays) {
  SawWorld w(-1000.0f);
  w.world.Tick(test::kStep);  // first frame: the saw takes its audio source
  w.DropBox();
  for (int i = 0; i < 20 && w.saw->time <= 0.0f; ++i) w.world.Tick(test::kStep);
  EXPECT_GT(w.saw->time, 0.0f) << "the cutting sound started on contact";
  w.world.Steps(30);
  EXPECT_LE(w.saw->time, 0.0f) << "its timer runs down in frame time";

  Settings().SetFloat(keys::kSound, -1.0f);
  w.DropBox();
  w.world.Steps(20);
  EXPECT_LE(w.saw->time, 0.0f) << "no sound with the sound switched off";
}

}  // namespace
}  // namespace bf
