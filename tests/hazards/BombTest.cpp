/*
 * Follows a bomb from the contact that sets it off to its removal. The contact tests pass a
 * hand-made Collision to OnCollisionEnter; the others call SetOff and step the world, because the
 * blast is spread over several physics steps. _IsBum tells that the bomb has been set off and
 * IsBlowing() that its blast is running, with the fuse lying between the two. While it blows, the
 * sphere grows, hurts body parts and pushes other bodies away.
 */
#include <gtest/gtest.h>

#include "HazardTestKit.h"
#include "TestStickMan.h"
#include "hazards/Bomb.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bf {
namespace {

struct BombWorld {
  Bomb* MakeBomb(const Vec3& at) {
    GameObject* object = world.CreateGameObject("bomb");
    object->SetLayer(Layer::Hazard);
    object->transform().SetPosition(at);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    object->AddComponent<SphereCollider>()->SetRadius(0.4f);
    auto* bomb = object->AddComponent<Bomb>();
    // The bomb has no separate child object here, so it serves as its own.
    bomb->settings._BombChild = Ref<GameObject>(object);
    return bomb;
  }
  test::TestWorld world;
  test::RunEventsStandIn& run = world.run;
};

struct TriggerCase {
  float contactSpeed;
  bool setOff;
};

class BombTrigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(BombTrigger, AContactOfAtLeastTheTriggerForceSetsItOff) {
  BombWorld w;
  Bomb* bomb = w.MakeBomb(Vec3(0.0f));
  Collision hit;
  // (0.6, -0.8) has length 1, so the speed of the contact is contactSpeed while neither axis
  // reaches it. At 10 the parts are 6 and -8, and only the full length meets the limit.
  hit.relativeVelocity = Vec3(0.6f, -0.8f, 0.0f) * GetParam().contactSpeed;
  bomb->OnCollisionEnter(hit);
  EXPECT_EQ(bomb->_IsBum, GetParam().setOff);
}

// 10 and 9.99 lie on either side of the limit, and 10 itself is enough.
INSTANTIATE_TEST_SUITE_P(Speeds, BombTrigger,
                         ::testing::Values(TriggerCase{10.0f, true}, TriggerCase{9.99f, false},
                                           TriggerCase{25.0f, true}));

TEST(Bomb, ABlastHitsAPartInsideOncePerStepWithFallingForce) {
  BombWorld w;
  Bomb* bomb = w.MakeBomb(Vec3(0.0f));
  bomb->GetComponent<Rigidbody>()->SetIsKinematic(true);  // no contact between the two: only the blast
  // A held body part right on the bomb: inside the sphere from its first step.
  auto man = test::MakeStickMan(w.world, Vec3(0.0f), test::Kind::Kinematic, Vec2(1.0f, 1.0f));
  w.world.Tick(test::kStep);
  bomb->SetOff(0.0f);
  std::vector<float> radii;
  // Twelve steps last 0.2 s, twice as long as the blast, so a hit after its end would show up as
  // an extra entry.
  for (int i = 0; i < 12; ++i) {
    w.world.Tick(test::kStep);
    // Sampled only while the blast runs, so the last entry belongs to its last step.
    if (bomb->IsBlowing()) radii.push_back(bomb->_radius);
  }
  // Force 100 x (1 - t / 0.1) on steps t = 0, 1/60, ... 5/60; half of it, truncated, as damage.
  // In single precision t reaches 0.050000004 on the fourth step: 49.99999 gives 24, not 25.
  EXPECT_EQ(man->hits, (std::vector<int>{50, 41, 33, 24, 16, 8}));
  ASSERT_FALSE(radii.empty());
  EXPECT_NEAR(radii.back(), 12.5f, 1e-3f) << "the sphere has grown to 5/6 of 15 at the last step";
}

TEST(Bomb, TheBlastThrowsNeighboursAwayButNeverItsOwnBody) {
  BombWorld w;
  Bomb* bomb = w.MakeBomb(Vec3(0.0f));
  // The raw pointer cannot tell when the bomb is gone; this reference turns empty.
  Ref<Bomb> alive(bomb);
  test::BoxSpec crate;
  crate.position = Vec3(3.0f, 0.0f, 0.0f);
  crate.gravity = false;
  Rigidbody* neighbour = test::BodyOf(test::MakeBox(w.world, crate));
  test::BoxSpec far = crate;
  // Well beyond the 15 units to which the sphere can grow.
  far.position = Vec3(40.0f, 0.0f, 0.0f);
  Rigidbody* outside = test::BodyOf(test::MakeBox(w.world, far));
  w.world.Tick(test::kStep);
  bomb->SetOff(0.0f);
  w.world.Steps(12);
  EXPECT_GT(neighbour->velocity().x, 1.0f);
  // Exactly zero, without a tolerance: the blast must leave out its own body, although that lies
  // at the centre of the sphere.
  EXPECT_EQ(glm::length(bomb->GetComponent<Rigidbody>()->velocity()), 0.0f);
  EXPECT_EQ(glm::length(outside->velocity()), 0.0f);
  // Together with the 12 steps above this makes 137, about 2.28 s, which is past the 0.1 s blast
  // and the 2 s wait.
  w.world.Steps(125);
  EXPECT_FALSE(alive) << "gone 2 s after the blast";
}

TEST(Bomb, ANeighbourGoesOffOnceALittleAfterTheBlastReachesIt) {
  BombWorld w;
  Bomb* first = w.MakeBomb(Vec3(0.0f));
  Bomb* second = w.MakeBomb(Vec3(4.0f, 0.0f, 0.0f));
  second->settings._blowDelay = 0.1f;
  second->GetComponent<Rigidbody>()->SetIsKinematic(true);  // stays in reach of the first blast
  Ref<Bomb> secondRef(second);
  w.world.Tick(test::kStep);
  first->SetOff(0.0f);
  // -1 stands for not seen yet. Both times are taken from the world's clock.
  double reached = -1.0, blew = -1.0;
  int blasts = 0;
  bool wasBlowing = false;
  for (int i = 0; i < 120; ++i) {
    w.world.Tick(test::kStep);
    // The second bomb removes itself some time after its blast, so the reference has to be tested
    // before second is used again.
    if (!secondRef) break;
    if (reached < 0.0 && second->_IsBum) reached = w.world.time().time;
    // Counts only the change from not blowing to blowing, so a blast that lasts several steps
    // counts once.
    if (second->IsBlowing() && !wasBlowing) {
      ++blasts;
      if (blew < 0.0) blew = w.world.time().time;
    }
    wasBlowing = second->IsBlowing();
  }
  ASSERT_GE(reached, 0.0) << "the first blast reached the second bomb";
  EXPECT_EQ(blasts, 1);
  EXPECT_GE(blew - reached, 0.1 - 1e-6) << "its own fuse";
  // Both moments are known only to the step, hence the two extra steps: 0.1 + 0.2 + 0.033 gives a
  // limit of about 0.333 s.
  EXPECT_LE(blew - reached, 0.1 + 0.2 + 2.0 / 60.0) << "plus at most 0.2 s";
}

TEST(Bomb, TheShowcaseFreezesOnASetOffAndChainsWithoutDelay) {
  BombWorld w;
  w.run.showcase = true;
  Bomb* bomb = w.MakeBomb(Vec3(0.0f));
  Collision hit;
  hit.relativeVelocity = Vec3(20.0f, 0.0f, 0.0f);
  bomb->OnCollisionEnter(hit);
  // The second contact finds the bomb already set off and must not ask for slow time again.
  bomb->OnCollisionEnter(hit);
  EXPECT_EQ(w.run.slowTimeCalls, 1) << "set off once";
}

}  // namespace
}  // namespace bf
