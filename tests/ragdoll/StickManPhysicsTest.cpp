/*
 * Drops, launches, pulls and blasts whole stick men in a stepped physics world, then judges the
 * outcome by broad limits rather than exact paths. A test spawns a man, frees him with Drop or
 * launches him with _AddArowForce, advances time with Run and reads the part bodies back.
 * ExpectSane holds the shared limits on position and speed. Its fatal assertion leaves just the
 * helper, so the loops that call it test HasFatalFailure themselves to stop at the first bad step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StickManTestWorld.h"

namespace bf::test {
namespace {

// Whole stick men from their templates on real physics: what a player sees.
class StickManPhysicsTest : public StickManTestWorld {
 protected:
  // Frees the body without the arrow's push.
  static void Drop(StickMan& man) {
    // Goes through the same _AddArowForce call as a real launch, but with force zero, so the man
    // enters the launched state without being thrown.
    man.settings._ArrowEnd->SetActive(false);
    man._AddArowForce(0.0f);
  }
  static bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
  // Every part is a number, above `floor` and short of `wallFace`; unless something
  // struck it (`struck`), at the speeds of a launch too.
  static void ExpectSane(StickMan& man, float floor, float wallFace, bool struck = false) {
    for (auto& [n, part] : man._AllStickPart) {
      Rigidbody* body = part->GetComponent<Rigidbody>();
      const Vec3 p = body->position();
      // Checked before the limits below, because a NaN would make them fail with misleading
      // messages such as "under the ground". The assertion returns from this helper alone, not
      // from the calling test.
      ASSERT_TRUE(Finite(p) && Finite(body->velocity())) << n;
      if (!struck) {
        EXPECT_LT(glm::length(body->velocity()), 60.0f) << n;
        // Spin is tested about z, the axis at right angles to the x-y plane of these scenes; 90
        // radians per second is roughly 14 turns.
        EXPECT_LT(std::abs(body->angularVelocity().z), 90.0f) << n;
      }
      EXPECT_GT(p.y, floor) << n << " is under the ground";
      EXPECT_LT(p.x, wallFace) << n << " is through the wall";
    }
  }
};

TEST_F(StickManPhysicsTest, DroppedFromFiveUnitsItComesToRestInOnePiece) {
  Ground(0.0f);
  for (const char* file : {"StickMan/Stickman", "StickMan/Robot", "StickMan/Santa"}) {
    StickMan* man = Spawn(file, Vec3(0.0f, 5.0f, 0.0f));
    Drop(*man);
    bool landed = false;
    int restStep = -1;
    // 240 steps of 1/60 s are the 4 s named in the message; the loop ends early once rest is seen.
    for (int step = 0; step < 240 && restStep < 0; ++step) {
      Run(1);
      const float speed = glm::length(BodyOf(*man, "spine1")->velocity());
      // Latches on speed, not on contact. The man starts at rest, so without it the first step
      // would already count as having come to rest. A fall passes 3 units per second after about
      // 0.3 s, and from 5 units up it reaches nearly 10.
      landed = landed || speed > 3.0f;
      if (landed && speed < 3.0f) restStep = step;
    }
    EXPECT_GE(restStep, 0) << file << " still moves after 4 s";
    // One more second, so that a joint giving way late in the settling still shows up below.
    Run(60);
    EXPECT_TRUE(man->TearedParts.empty()) << file;
    for (auto& [n, part] : man->_AllStickPart) {
      // The hinge check leaves out "spine1"; each other part must still have its joint.
      if (n != "spine1") {
        EXPECT_TRUE(part->_hingleJoint) << file << " lost " << n;
      }
    }
    // The floor limit lets a part sink 0.05 into ground at height 0, and a wall face at a million
    // units means there is no wall.
    ExpectSane(*man, -0.05f, 1e6f);
    world.Destroy(&man->gameObject());
    // Lets the removal go through before the next template is spawned at the same spot.
    Run(1);
  }
}

TEST_F(StickManPhysicsTest, ABodyRestingAcrossTwoGroundPiecesEarnsNoAirPoints) {
  Ground(0.0f, -10.0f, 20.0f);  // two pieces meeting under the stick man
  Ground(0.0f, 10.0f, 20.0f);
  StickMan* man = Spawn("StickMan/Stickman", Vec3(0.0f, 0.3f, 0.0f));
  Drop(*man);
  Run(150);
  // Points from the fall itself are dropped after 2.5 s of settling, so any Air entry found later
  // was earned while lying on the seam.
  run.scores.clear();
  Run(180);  // the 3-2-1 countdown
  EXPECT_TRUE(man->_IsGround);
  EXPECT_TRUE(run.Of(ScoreEnum::Air).empty());
}

TEST_F(StickManPhysicsTest, AFullForceLaunchIntoAWallBreaksBonesAndStaysOnThisSide) {
  Ground(0.0f);
  Wall(3.0f);
  StickMan* man = Spawn();
  man->_AddArowForce(1.0f);
  for (int step = 0; step < 240; ++step) {
    Run(1);
    // Tested at each step, since a part could pass through the wall and come back before the end.
    // The wall stands at 3, with 0.05 allowed for contact overlap. The speed limits stay on, so
    // the launch and the impact must both keep within them.
    ExpectSane(*man, -0.05f, 3.05f);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(man->_TotalBoneBreak, 0);
  EXPECT_FALSE(run.Of(ScoreEnum::BoneBreak).empty());
  EXPECT_FALSE(run.Of(ScoreEnum::Regular).empty());
}

TEST_F(StickManPhysicsTest, TheLaunchPushCarriesTheWholeBodyAtOneSpeed) {
  // In the air, so only the push and the hinges act.
  StickMan* man = Spawn("StickMan/Stickman", Vec3(0.0f, 20.0f, 0.0f));
  man->_AddArowForce(1.0f);
  // A single step is enough to see how the push is shared out: if it acted on one part alone, the
  // others would lag behind and be pulled along by their hinges.
  Run(1);
  const Vec3 spine = BodyOf(*man, "spine1")->velocity();
  EXPECT_GT(spine.x, 3.0f);
  EXPECT_GT(spine.y, 1.0f);
  for (auto& [n, part] : man->_AllStickPart) {
    EXPECT_LT(glm::length(BodyOf(*man, n)->velocity() - spine), 0.5f) << n << " was dragged along by its hinge";
  }
  // Half a second more shows that the push alone does not overload a hinge.
  Run(30);
  EXPECT_TRUE(man->TearedParts.empty());
}

TEST_F(StickManPhysicsTest, ASharpPullTearsALimbOfAFrailStickManOnly) {
  struct Case {
    const char* file;
    const char* part;
    bool tears;
  };
  // The same one-step pull away from the body; hinges hold their part's share of the stick man's break force.
  const Case cases[] = {{"StickMan/Skeleton", "armLL", true},
                        {"StickMan/Stickman", "armLL", true},
                        {"StickMan/Stickman", "head", false},
                        {"StickMan/Knight", "armLL", false},
                        {"StickMan/Robot", "armLL", false}};
  for (const Case& c : cases) {
    StickMan* man = Spawn(c.file, Vec3(0.0f, 20.0f, 0.0f));
    Drop(*man);
    Run(1);
    Rigidbody* body = BodyOf(*man, c.part);
    const Vec3 away = body->worldCenterOfMass() - BodyOf(*man, "spine2")->worldCenterOfMass();
    // A Force acts for one step, so 14000 amounts to an impulse of about 14000 / 60 = 233. The
    // direction runs from the chest outward through the part, which loads the hinge in tension.
    body->AddForce(glm::normalize(away) * 14000.0f, ForceMode::Force);
    Run(3);
    // Compares in both directions: a sturdy man who loses a part fails just like a frail one who
    // keeps it.
    EXPECT_EQ(!man->TearedParts.empty(), c.tears) << c.file << " " << c.part;
    if (c.tears) {
      // The pulled limb comes off, perhaps with the upper limb it hangs from; the body holds.
      const std::string limb = std::string(c.part).substr(0, 4);
      EXPECT_TRUE(man->IsTorn(c.part) || man->IsTorn(limb + "U")) << c.file;
      for (const std::string& torn : man->TearedParts) EXPECT_EQ(torn.substr(0, 4), limb) << c.file << " lost " << torn;
    }
    world.Destroy(&man->gameObject());
    Run(1);
  }
}

TEST_F(StickManPhysicsTest, ABlastCanTearLimbsOffWithoutBlowingTheBodyUp) {
  Ground(0.0f);
  StickMan* man = Spawn();
  Drop(*man);
  Run(5);
  const Vec3 blast(0.4f, 0.3f, 0.0f);
  for (auto& [n, part] : man->_AllStickPart) {
    // Each part gets its own impulse from the same point, within a radius of 3 and without extra
    // lift, so neighbouring parts are driven apart and their hinges take the load.
    part->GetComponent<Rigidbody>()->AddExplosionForce(400.0f, blast, 3.0f, 0.0f, ForceMode::Impulse);
  }
  for (int step = 0; step < 60; ++step) {
    Run(1);
    // Being struck lifts the two speed limits; finite values and the floor still count.
    ExpectSane(*man, -0.05f, 1e6f, true);
    if (HasFatalFailure()) return;
  }
  // Fatal when empty, because the comparison and the loop below would otherwise pass with nothing
  // torn.
  ASSERT_FALSE(man->TearedParts.empty());
  EXPECT_EQ(run.Of(ScoreEnum::Dismembered).size(), man->TearedParts.size());
  for (const std::string& n : man->TearedParts) {
    EXPECT_EQ(man->Part(n)->transform().parent(), &man->transform()) << n << " hangs loose under the root";
  }
}

TEST_F(StickManPhysicsTest, HoldingAPostureOnStiffSpringsStaysCalm) {
  Ground(0.0f);
  StickMan* man = Spawn();
  man->SetPose("Sit_Relaxed");
  // A quarter of a second for the pose to take hold before physics takes over.
  Run(15);
  Drop(*man);
  // Has to follow Drop, since a launch without a grip puts the man into Fly. OnVehicle takes the
  // current hinge angles as spring targets, so the sitting pose is what the springs hold.
  man->SetAnim(StickMan::Type::OnVehicle);
  for (int step = 0; step < 300; ++step) {
    Run(1);
    ExpectSane(*man, -0.05f, 1e6f);
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(man->TearedParts.empty());
}

}  // namespace
}  // namespace bf::test
