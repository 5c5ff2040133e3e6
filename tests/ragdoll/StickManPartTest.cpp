/*
 * Checks one body part of a spawned stick man: how a hit becomes damage, and what that damage sets
 * off (event, flash, blood, bone break, sounds, mission progress), then how its hinge spring is
 * driven and what happens when the hinge is lost. Most tests call _TakeDamage directly and read
 * the reported damage from hits, the sounds from played and the drops from the blood effect. SetUp
 * fixes the thresholds, so the numbers here do not depend on the template's values.
 */
#include <gtest/gtest.h>

#include <optional>

#include "StickManTestWorld.h"
#include "platform/physics/Collision.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "profile/MissionGoal.h"
#include "ragdoll/DontGoThroughThings.h"

namespace bf::test {
namespace {

class StickManPartTest : public StickManTestWorld {
 protected:
  void SetUp() override {
    man = Spawn();
    ASSERT_NE(man, nullptr);
    man->settings.MinDmg = 10;
    man->settings.BreakDmg = 20;
    // Tears and mission progress count only once this is set; the tests for the time before the
    // launch turn it off again.
    man->_IsStart = true;
    man->settings._SoundBodyHit = {MemoryClip("hit")};
    man->settings._SoundBoneBreak = {MemoryClip("bone")};
    // Plain hits spray little (strength is damage x (multiplier + 1) / 10000): count every drop.
    blood->_emissionCount = 10000;
    arm = man->Part("armLU");
    // At 1 the reported damage equals the damage passed in. Only the arm is set; other parts keep
    // the multiplier from the template.
    arm->settings.DmgMultiplier = 1.0f;
    // Records the damage after the multiplier was applied. One entry per reported hit, so an empty
    // list means the hit was ignored.
    arm->_Hit.Add(listener, [this](StickManPart&, int damage) { hits.push_back(damage); });
  }
  bool BoneShown(StickManPart& part) const {
    return part.settings._bone && part.settings._bone->gameObject().activeSelf();
  }
  bool Flashing(StickManPart& part) const { return part._tweenColor && part._tweenColor->enabled(); }

  StickMan* man = nullptr;
  StickManPart* arm = nullptr;
  Object listener;
  std::vector<int> hits;
};

TEST_F(StickManPartTest, ImpactDamageIsOneAndAHalfTimesTheRelativeSpeedTruncated) {
  // With no minimum, even a hit that comes to 0 is reported and can be checked.
  man->settings.MinDmg = 0;
  struct Case {
    float speed;
    int damage;
  };
  // 1.9 x 1.5 = 2.85 becomes 2 and 0.5 x 1.5 = 0.75 becomes 0, which rounding to the nearest would
  // make 3 and 1.
  for (const Case c : {Case{2.0f, 3}, Case{1.9f, 2}, Case{10.0f, 15}, Case{0.5f, 0}}) {
    hits.clear();
    Collision hit;
    hit.gameObject = &man->Part("spine1")->gameObject();
    hit.relativeVelocity = Vec3(0.0f, -c.speed, 0.0f);
    hit.contacts.push_back(ContactPoint{arm->transform().position()});
    arm->OnCollisionEnter(hit);
    ASSERT_EQ(hits.size(), 1u) << "speed " << c.speed;
    EXPECT_EQ(hits[0], c.damage) << "speed " << c.speed;
  }
}

TEST_F(StickManPartTest, TheMultipliedDamageRoundsHalfToEven) {
  man->settings.MinDmg = 0;
  arm->settings.DmgMultiplier = 1.5f;
  struct Case {
    int dmg;
    int damage;
  };
  // 5 x 1.5 = 7.5 goes to 8 and 3 x 1.5 = 4.5 goes to 4. The second is the telling one, since
  // rounding halves up would give 5. 4 x 1.5 = 6 needs no rounding.
  for (const Case c : {Case{5, 8}, Case{3, 4}, Case{1, 2}, Case{4, 6}}) {
    hits.clear();
    arm->_TakeDamage(c.dmg, {}, 1.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], c.damage) << "dmg " << c.dmg;
  }
}

TEST_F(StickManPartTest, ABoneBreaksOnlyAboveBreakDamage) {
  StickManPart* leg = man->Part("legLU");
  // Exactly the limit, 20, must leave the bone whole. The hit above it goes to another part, so
  // the two results cannot mix.
  arm->_TakeDamage(man->settings.BreakDmg, {}, 1.0f);
  EXPECT_FALSE(BoneShown(*arm));
  leg->_TakeDamage(man->settings.BreakDmg + 1, {}, 1.0f);
  EXPECT_TRUE(BoneShown(*leg));
  ASSERT_TRUE(leg->_tweenAlphaBone);
  EXPECT_TRUE(leg->_tweenAlphaBone->enabled()) << "the overlay fades in";
  EXPECT_FLOAT_EQ(leg->_tweenAlphaBone->duration, man->settings.BreakTweenTime);
}

TEST_F(StickManPartTest, FlashEventAndBloodThresholds) {
  struct Case {
    int dmg;
    float multiplier;
    bool event;
    bool blood;
  };
  const Case cases[] = {
      {9, 1.0f, false, false},   // below the minimum: nothing at all
      {10, 1.0f, true, false},   // the minimum flashes and reports, the blood needs more
      {11, 1.0f, true, true},
      {10, 1.2f, true, true},    // the multiplied damage (12) is what the blood needs
  };
  for (const Case& c : cases) {
    hits.clear();
    arm->settings.DmgMultiplier = c.multiplier;
    // The flash and the drops of the row before would still be there, so both are cleared to make
    // the checks speak for this hit alone.
    arm->_tweenColor->SetEnabled(false);
    blood->GetComponent<ParticleSystem>()->Clear();
    arm->_TakeDamage(c.dmg, {arm->transform().position(), arm->transform().position()}, 1.0f);
    EXPECT_EQ(!hits.empty(), c.event) << "dmg " << c.dmg;
    EXPECT_EQ(Flashing(*arm), c.event) << "dmg " << c.dmg;
    EXPECT_EQ(BloodParticles() > 0, c.blood) << "dmg " << c.dmg;
  }
}

TEST_F(StickManPartTest, AHitWithoutPointsReportsButSpraysNoBlood) {
  // The damage is far above every threshold, so only the empty list of points can be what keeps
  // the blood away.
  arm->_TakeDamage(60, {}, 3.0f);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(BloodParticles(), 0);
}

TEST_F(StickManPartTest, HitSoundsFollowTheDamage) {
  played->clear();
  arm->_TakeDamage(3, {}, 1.0f);  // volume 3 x 0.6 / 20 = 0.09: too soft to hear
  EXPECT_TRUE(played->empty());
  arm->_TakeDamage(10, {}, 1.0f);  // a body hit only
  // The sounds are not cleared between hits, so the counts run on: 1 for the hit of 10, then 2
  // more for the hit of 30, which is above the break damage of 20.
  EXPECT_EQ(played->size(), 1u);
  arm->_TakeDamage(30, {}, 1.0f);  // a body hit and a bone break
  EXPECT_EQ(played->size(), 3u);
  run.showcase = true;
  arm->_TakeDamage(30, {}, 1.0f);
  EXPECT_EQ(played->size(), 3u) << "the showcase is silent";
}

TEST_F(StickManPartTest, TornPartsAndPartsWithoutOwnerIgnoreHits) {
  // Being listed by name is enough to make the arm ignore hits; its hinge is still in place here.
  man->TearedParts.push_back("armLU");
  arm->_TakeDamage(50, {arm->transform().position()}, 1.0f);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(BoneShown(*arm));

  GameObject* loose = world.CreateGameObject("loose");
  // A part on its own has no stick man to take thresholds or settings from, so the hit must end
  // before the event is raised.
  auto* part = loose->AddComponent<StickManPart>();
  int raised = 0;
  part->_Hit.Add(listener, [&](StickManPart&, int) { ++raised; });
  part->_TakeDamage(50, {}, 1.0f);
  EXPECT_EQ(raised, 0);
}

TEST_F(StickManPartTest, ClearSpringPutsTheAuthoredSpringBackAndLeavesItOn) {
  HingeJoint* hinge = HingeOf(*man, "armLU");
  // Copied before the spring is replaced, so the comparison at the end is with the authored values
  // and not with whatever _Joint holds by then.
  const JointSpring authored = arm->_Joint;
  arm->StartSpring(JointSpring{100.0f, 0.0f, 25.0f});
  ASSERT_TRUE(hinge->useSpring());
  arm->ClearSpring();
  EXPECT_TRUE(hinge->useSpring());
  EXPECT_EQ(hinge->spring(), authored);
}

TEST_F(StickManPartTest, ASpringSequenceLoopsThroughItsStepsInGameTime) {
  HingeJoint* hinge = HingeOf(*man, "armLU");
  // The lists go in pairs: 90 degrees for 0.5 s, then -30 for 0.25 s, so one round takes 0.75 s.
  arm->StartSpring({JointSpring{35, 2, 90}, JointSpring{35, 2, -30}}, {0.5f, 0.25f});
  EXPECT_FLOAT_EQ(hinge->spring().targetPosition, 90.0f);
  Run(33);  // past 0.5 s
  EXPECT_FLOAT_EQ(hinge->spring().targetPosition, -30.0f);
  Run(16);  // past 0.75 s: round again
  EXPECT_FLOAT_EQ(hinge->spring().targetPosition, 90.0f);

  arm->StartSpring(400.0f, 5.0f);  // holds the angle it has now, and ends the sequence
  const float held = hinge->spring().targetPosition;
  EXPECT_FLOAT_EQ(hinge->spring().spring, 400.0f);
  EXPECT_NEAR(held, hinge->angle(), 1e-3f);
  // Long enough for the old sequence to have moved on to its next step, so one still running would
  // have overwritten the held angle.
  Run(40);
  EXPECT_FLOAT_EQ(hinge->spring().targetPosition, held);
}

TEST_F(StickManPartTest, SpringCallsOnARootOrWithUnevenListsDoNothing) {
  // spine1 has no hinge, so each of these calls must return without touching or creating one.
  StickManPart* root = man->Part("spine1");
  root->StartSpring(JointSpring{100, 0, 10});
  root->StartSpring(100.0f, 1.0f);
  root->ClearSpring();
  EXPECT_FALSE(root->_hingleJoint);
  HingeJoint* hinge = HingeOf(*man, "armLU");
  const JointSpring before = hinge->spring();
  // One spring against two durations: the call is refused as a whole and the hinge keeps the
  // spring it had.
  arm->StartSpring({JointSpring{35, 2, 90}}, {0.5f, 0.5f});
  EXPECT_EQ(hinge->spring(), before);
}

TEST_F(StickManPartTest, ATornLimbLeavesTheBodyBleedsAndIsReportedOnce) {
  int tears = 0;
  arm->Tear.Add(listener, [&](StickManPart&) { ++tears; });
  // Content may give a part a tunnelling guard; a limb torn off drops it.
  auto* guard = arm->gameObject().AddComponent<DontGoThroughThings>();
  man->SetPartKinematic(false);
  // Destroying the hinge stands in for one that broke under load. The part notices during the
  // steps that follow, not within this call.
  world.Destroy(HingeOf(*man, "armLU"));
  Run(2);
  EXPECT_TRUE(arm->_IsTeared);
  EXPECT_EQ(tears, 1);
  // The torn arm is moved up to sit directly under the stick man, so it no longer follows the part
  // it hung from.
  EXPECT_EQ(arm->transform().parent(), &man->transform());
  EXPECT_FALSE(guard->enabled());
  ASSERT_TRUE(arm->_tearBlood);
  EXPECT_TRUE(arm->_tearBlood->isPlaying());
  EXPECT_TRUE(arm->_parentTearBlood->isPlaying());
  // There is one effect for each torn end: this one stays on the body, at spine3, while the other
  // goes with the arm.
  EXPECT_EQ(arm->_parentTearBlood->transform().parent(), &man->Part("spine3")->transform());
  // The hinge is still missing in these steps, so a part that did not remember its tear would
  // report it again.
  Run(5);
  EXPECT_EQ(tears, 1);
}

TEST_F(StickManPartTest, NoTearBeforeTheLaunch) {
  man->_IsStart = false;
  // The hinge is lost as in the test above, but before the launch that must not count as a tear.
  world.Destroy(HingeOf(*man, "armLU"));
  Run(2);
  EXPECT_FALSE(arm->_IsTeared);
}

// A mission to break bones of one kind. It adds up what it is given, so progress shows how many
// breaks were counted.
class BoneMission final : public MissionGoal {
 public:
  std::optional<GoalType> CurrentGoal() const override { return GoalType::Bones; }
  float GoalValue() const override { return 5.0f; }
  std::string BonePart() const override { return part; }
  float Progress() const override { return progress; }
  void AddProgress(float amount) override { progress += amount; }
  std::string part = "Arm";
  float progress = 0.0f;
};

TEST_F(StickManPartTest, NamedBoneMissionCountsBreaksOfThatKindOnlyAfterTheLaunch) {
  // Declared before the owner it is installed under, so it is destroyed after it.
  BoneMission mission;
  Object owner;
  InstallMissionGoal(owner, mission);
  man->_IsStart = false;
  // 50 is well above the break damage, so the bone breaks, yet nothing is counted. The same arm
  // counts once the launch flag is set, so the early break does not use it up.
  arm->_TakeDamage(50, {}, 1.0f);
  EXPECT_FLOAT_EQ(mission.progress, 0.0f) << "knocks before the launch make no progress";
  man->_IsStart = true;
  arm->_TakeDamage(50, {}, 1.0f);
  // A leg breaks too, but the mission names "Arm", so the progress stays at 1.
  man->Part("legLU")->_TakeDamage(50, {}, 1.0f);
  EXPECT_FLOAT_EQ(mission.progress, 1.0f);
  run.showcase = true;
  arm->_TakeDamage(50, {}, 1.0f);
  EXPECT_FLOAT_EQ(mission.progress, 1.0f);
}

}  // namespace
}  // namespace bf::test
