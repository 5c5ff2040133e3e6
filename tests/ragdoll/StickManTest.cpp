/*
 * Checks the rules of one stick man: gripping, ejecting, damage, tearing, air and flip points,
 * rest, postures and keys. The fixture spawns a man for each test, and tests act on him directly,
 * then read his fields, his joints, the calls recorded in run and the clips recorded in played.
 * Scoring and grips depend on the launch, so most tests call _AddArowForce first, and whatever the
 * hands or feet should grip has to be in place before that call. Time is counted in steps of 1/60
 * s.
 */
#include <gtest/gtest.h>

#include "StickManTestWorld.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/settings/SettingsStore.h"

namespace bf::test {
namespace {

// A vehicle part as the vehicle folder makes them: ground contact that knows its vehicle.
class TestVehiclePart : public GroundCheck {
 public:
  bool IsVehiclePart() const override { return true; }
  int VehicleId() const override { return vehicleId; }
  // Grips on vehicle 1 get the ordinary strength of 3000; the grip test sets 18 to get the
  // stronger one.
  int vehicleId = 1;
};

class StickManTest : public StickManTestWorld {
 protected:
  void SetUp() override {
    man = Spawn();
    // A fatal failure here makes the test framework skip the test body, which uses man without
    // checking it.
    ASSERT_NE(man, nullptr);
  }
  // A fresh stick man in place of the current one (for tables of cases).
  void Respawn() {
    // Pointers to the old man and his parts are dead after this. The recorded scores are not
    // cleared, so a test that counts them per case has to do that itself.
    world.Destroy(&man->gameObject());
    Run(1);
    SetUp();
  }
  // A vehicle body under both hands, held still, in front of the stick man holding on.
  TestVehiclePart* HandleBar(int vehicleId) {
    man->SetPose("Stand_Hold");
    // The hands need time to reach the pose, as the bar is placed from where they are now.
    Run(15);
    const Vec3 left = man->settings._Holder[0]->position();
    const Vec3 right = man->settings._Holder[1]->position();
    GameObject* bar = world.CreateGameObject("bar");
    bar->SetLayer(10);
    bar->transform().SetPosition(0.5f * (left + right));
    auto* body = bar->AddComponent<Rigidbody>();
    // Kinematic, so neither gravity nor the weight of the man moves the bar.
    body->SetIsKinematic(true);
    // As long as the hands are apart plus 0.05 beyond each, and a full unit deep, so both hands
    // find it.
    bar->AddComponent<BoxCollider>()->SetSize(Vec3(glm::length(left - right) + 0.1f, 0.1f, 1.0f));
    auto* part = bar->AddComponent<TestVehiclePart>();
    part->vehicleId = vehicleId;
    Run(1);  // the query sees shapes as of the last step
    return part;
  }
  void Float() {
    // Without gravity and without ground the man stays airborne for as long as a test needs.
    for (auto& [n, part] : man->_AllStickPart) part->GetComponent<Rigidbody>()->SetUseGravity(false);
  }

  StickMan* man = nullptr;
};

TEST_F(StickManTest, AllFourteenPartsAreKnownAndOwned) {
  const char* names[] = {"head",  "spine1", "spine2", "spine3", "armLU", "armLL", "armRU",
                         "armRL", "legLU",  "legLL",  "legRU",  "legRL", "footL", "footR"};
  // Together with the loop this pins the set exactly: fourteen entries, and each of fourteen
  // different names found, leave no room for an extra part.
  EXPECT_EQ(man->_AllStickPart.size(), 14u);
  for (const char* n : names) {
    StickManPart* part = man->Part(n);
    ASSERT_NE(part, nullptr) << n;
    EXPECT_EQ(part->_stickMan.Get(), man) << n;
  }
}

TEST_F(StickManTest, LaunchWithoutAVehiclePushesAlongTheArrowAndGripsNothing) {
  man->_AddArowForce(1.0f);
  EXPECT_TRUE(man->_IsStart);
  EXPECT_FALSE(man->settings._ArrowEnd->activeSelf());
  EXPECT_TRUE(man->_HolderJoint.empty());
  // A running animator would keep writing the pose over the motion that physics gives the parts.
  EXPECT_FALSE(man->settings._Animator->enabled());
  Run(2);
  const Vec3 v = BodyOf(*man, "spine2")->velocity();
  EXPECT_GT(v.x, 3.0f);
  EXPECT_GT(v.y, 1.0f);
  // Fatal because back() on an empty vector is undefined.
  ASSERT_FALSE(run.ejectShown.empty());
  EXPECT_FALSE(run.ejectShown.back()) << "no grip: the eject button goes";
}

TEST_F(StickManTest, GripsHoldHarderOnTheHeavyVehicle) {
  struct Case {
    int vehicle;
    float breakForce;
  };
  // Vehicle 18 is held with one and a half times the usual strength, for force and torque alike.
  for (const Case c : {Case{1, 3000.0f}, Case{18, 4500.0f}}) {
    Respawn();
    // The bar has to be there before the launch, because that is when the hands look for something
    // to grip.
    HandleBar(c.vehicle);
    man->_AddArowForce(0.0f);
    // Without two grips the loop below would check too little, or nothing at all, and still pass.
    ASSERT_EQ(man->_HolderJoint.size(), 2u) << "vehicle " << c.vehicle;
    for (const Ref<Joint>& grip : man->_HolderJoint) {
      EXPECT_FLOAT_EQ(grip->breakForce(), c.breakForce);
      EXPECT_FLOAT_EQ(grip->breakTorque(), c.breakForce);
    }
    EXPECT_TRUE(man->_IsHolderVehicle);
    EXPECT_TRUE(man->_CheckHolder());
  }
}

TEST_F(StickManTest, FeetGripOnlyWhenTheVehicleAsksAndLetGoAtTheFirstAirTick) {
  GameObject* deck = world.CreateGameObject("deck");
  deck->transform().SetPosition(0.5f *
                                (man->settings._HolderFoot[0]->position() + man->settings._HolderFoot[1]->position()));
  // Free to move but weightless, so the deck neither falls away from the feet nor is fixed in
  // place.
  deck->AddComponent<Rigidbody>()->SetUseGravity(false);
  deck->AddComponent<BoxCollider>()->SetSize(Vec3(0.6f, 0.05f, 1.0f));
  deck->AddComponent<TestVehiclePart>();
  Run(1);
  // Must be set before the launch, which is where the foot grips are made.
  man->_IsUseHolderFoot = true;
  Float();
  man->_AddArowForce(0.0f);
  ASSERT_EQ(man->_HolderJoinFoot.size(), 2u);
  EXPECT_FLOAT_EQ(man->_HolderJoinFoot[0]->breakForce(), 3000.0f);
  EXPECT_FALSE(man->_IsHolderVehicle) << "feet do not count as holding on";
  Run(40);  // airborne from the start: the first air tick comes after half a second
  EXPECT_FALSE(man->_CheckHolderFoot());
}

TEST_F(StickManTest, EjectLetsGoAndThrowsTheBodyUp) {
  HandleBar(1);
  man->_AddArowForce(0.0f);
  ASSERT_TRUE(man->_CheckHolder());
  Run(1);
  // Adds up mass times velocity over the parts. Forces between parts cancel out in this sum, so
  // hinges passing the push around do not disturb it; what remains is the eject push and gravity.
  auto momentum = [&] {
    Vec3 sum(0.0f);
    for (auto& [n, part] : man->_AllStickPart) {
      Rigidbody* body = part->GetComponent<Rigidbody>();
      sum += body->mass() * body->velocity();
    }
    return sum;
  };
  const Vec3 before = momentum();
  man->Eject();
  Run(1);
  EXPECT_FALSE(man->_CheckHolder());
  // One step of (10000, 50000) on "spine1": 833 N s up and 167 forward, less a step of gravity.
  const Vec3 gained = momentum() - before;
  // 833.3 from the push less 10.1 from gravity on a mass of 62 gives about 823, with 60 either way
  // for what the contacts and the released grips add.
  EXPECT_NEAR(gained.y, 50000.0f / 60.0f - 62.0f * 9.81f / 60.0f, 60.0f);
  EXPECT_NEAR(gained.x, 10000.0f / 60.0f, 40.0f);
  // The joints are already gone after the first step; the flag is read one step later, when the
  // man has had a chance to notice.
  Run(1);
  EXPECT_FALSE(man->_IsHolderVehicle);
}

TEST_F(StickManTest, AHeadHitLetsGoAndRelaxesForTheRestOfTheRun) {
  HandleBar(1);
  man->_AddArowForce(0.0f);
  Run(1);
  ASSERT_EQ(man->_AnimType, StickMan::Type::OnVehicle);
  // The smallest damage that counts is enough when it lands on the head.
  man->Part("head")->_TakeDamage(man->settings.MinDmg, {}, 1.0f);
  Run(2);
  EXPECT_FALSE(man->_CheckHolder());
  EXPECT_EQ(man->_AnimType, StickMan::Type::Relax);
  // Forgets the sounds up to and including the head hit, so the search below sees just those of
  // the later blows.
  played->clear();
  // Twenty blows well above the threshold, so that a cry which sounds for just some hits would
  // still be caught.
  for (int i = 0; i < 20; ++i) man->Part("spine2")->_TakeDamage(man->settings.MinDmg * 3, {}, 1.0f);
  for (const auto& p : *played) EXPECT_EQ(p.clip.find("ouch"), std::string::npos) << "no more pain cries";
  // Half a second on, no later step may have put the man back into another posture.
  Run(30);
  EXPECT_EQ(man->_AnimType, StickMan::Type::Relax);
}

TEST_F(StickManTest, HitsScoreAndABreakScoresTwiceWithSlowMotion) {
  man->_AddArowForce(0.0f);
  StickManPart* spine = man->Part("spine2");
  const int dmg = man->settings.BreakDmg + 2;
  spine->_TakeDamage(dmg, {}, 1.0f);
  // The expected points go through the same rounding as the game, where halves go to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4.
  const int damage = RoundHalfEven(spine->settings.DmgMultiplier * static_cast<float>(dmg));
  EXPECT_EQ(run.Of(ScoreEnum::Regular), std::vector<int>{damage});
  // One blow over the break threshold enters the same amount twice, once as a hit and once as a
  // break.
  EXPECT_EQ(run.Of(ScoreEnum::BoneBreak), std::vector<int>{damage});
  EXPECT_EQ(man->_TotalBoneBreak, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  Run(30);  // a third of a second of real time at 0.2
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StickManTest, AStickManRemovedDuringSlowMotionEndsIt) {
  man->_AddArowForce(0.0f);
  man->SlowMo();
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.2f);
  world.Destroy(&man->gameObject());
  Run(1);
  // The time scale is global, so a man who took his slow motion with him would leave the whole
  // game, and the tests after this one, at 0.2.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StickManTest, NoSlowMotionWhenSwitchedOffOrForALimb) {
  man->_AddArowForce(0.0f);
  // The setting is a sign: -1 switches slow motion off and 1 switches it on.
  Settings().SetFloat("Slow", -1.0f);
  man->Part("head")->_TakeDamage(man->settings.BreakDmg * 2, {}, 1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  Settings().SetFloat("Slow", 1.0f);
  // Slow motion is on again here, so the unchanged time scale is due to the part being a leg.
  man->Part("legLL")->_TakeDamage(man->settings.BreakDmg * 2, {}, 1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // Both breaks count although neither slowed time.
  EXPECT_EQ(man->_TotalBoneBreak, 2);
}

TEST_F(StickManTest, NothingScoresBeforeTheLaunch) {
  // Twice the break damage, which would score a hit and a break after a launch.
  man->Part("head")->_TakeDamage(man->settings.BreakDmg * 2, {}, 1.0f);
  EXPECT_TRUE(run.scores.empty());
  EXPECT_TRUE(man->_BrokenBones.empty());
}

TEST_F(StickManTest, TearsScoreByMultiplierAndCount) {
  man->_AddArowForce(0.0f);
  // Fixed multipliers keep the expected points independent of the values in the template.
  man->Part("armLL")->settings.DmgMultiplier = 1.0f;
  man->Part("armRL")->settings.DmgMultiplier = 1.0f;
  man->Part("footL")->settings.DmgMultiplier = 2.0f;
  man->PartOnTear(*man->Part("armLL"));
  man->PartOnTear(*man->Part("armRL"));
  man->PartOnTear(*man->Part("footL"));
  // The points are the multiplier times 300 plus 75 for each tear so far, this one included: 1 x
  // 375, 1 x 450 and 2 x 525.
  EXPECT_EQ(run.Of(ScoreEnum::Dismembered), (std::vector<int>{375, 450, 1050}));
  EXPECT_EQ(man->TearedParts, (std::vector<std::string>{"armLL", "armRL", "footL"}));
}

TEST_F(StickManTest, AirTicksEveryHalfSecondGrowWithTheFlight) {
  man->settings._AirScore = 10.0f;
  Float();
  man->_AddArowForce(0.0f);
  Run(96);  // 1.6 s in the air
  // Ticks fall at 0.5, 1.0 and 1.5 s, each worth 10 more than the last; 1.6 s stops short of a
  // fourth.
  EXPECT_EQ(run.Of(ScoreEnum::Air), (std::vector<int>{10, 20, 30}));
  EXPECT_NEAR(man->_AirTime, 96.0f / 60.0f, 1e-3f);
}

TEST_F(StickManTest, FlipsCountEitherWayButNotAfterTheSpineIsTorn) {
  struct Case {
    float spin;  // radians per second
    const char* torn;
    int flips;
  };
  const Case cases[] = {{40.0f, nullptr, 2}, {-40.0f, nullptr, 2}, {40.0f, "spine2", 0}, {-40.0f, "spine3", 0}};
  for (const Case& c : cases) {
    Respawn();
    // The recorder outlives the man, so the flips of the previous case would be counted again.
    run.scores.clear();
    man->settings._FlipScore = 100.0f;
    Float();
    man->_AddArowForce(0.0f);
    // Entering the name in the list is enough to mark the part as torn; no joint has to break.
    if (c.torn != nullptr) man->TearedParts.push_back(c.torn);
    // Held kinematic, "spine1" turns at a set rate whatever the limbs do: ten samples of 40 pass 360.
    man->SetPartKinematic(true);
    BodyOf(*man, "spine1")->SetAngularVelocity(Vec3(0.0f, 0.0f, c.spin));
    // At 40 radians per second a step turns about 38 degrees, so 24 steps make some 917 degrees:
    // two full turns and not yet a third.
    Run(24);
    const std::vector<int> flips = run.Of(ScoreEnum::Flip);
    EXPECT_EQ(static_cast<int>(flips.size()), c.flips) << c.spin;
    if (c.flips == 2) {
      // The second flip of a flight is worth twice the first.
      EXPECT_EQ(flips, (std::vector<int>{100, 200}));
    }
  }
}

TEST_F(StickManTest, RestStartsAndCancelsTheCountdownOnce) {
  Ground(0.0f);
  man->_AddArowForce(0.0f);
  Run(240);
  EXPECT_TRUE(man->_IsSleep);
  ASSERT_GE(run.restCalls, 1);
  // Rest and movement reports alternate and the man is resting now, so there is one rest report
  // more than movement reports.
  EXPECT_EQ(run.movingCalls, run.restCalls - 1) << "each call only on a change";
  const int moving = run.movingCalls;
  // A speed of about 8.5 on one part is enough to end the rest within a step.
  BodyOf(*man, "spine1")->SetVelocity(Vec3(6, 6, 0));
  Run(1);
  EXPECT_EQ(run.movingCalls, moving + 1);
  EXPECT_FALSE(man->_IsSleep);
}

TEST_F(StickManTest, TheShowcaseSkipsTheWholeStepOfASlowBody) {
  run.showcase = true;
  man->settings._AirScore = 10.0f;
  Float();
  man->_AddArowForce(0.0f);
  // The showcase shortcut applies to a slow body, so any speed left over from the launch is
  // removed.
  for (auto& [n, part] : man->_AllStickPart) part->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
  // 1.5 s of floating would bring air points if the step were not skipped.
  Run(90);
  EXPECT_TRUE(run.Of(ScoreEnum::Air).empty());
  EXPECT_EQ(run.restCalls, 0);
  // The man hangs in the air, so the flag can still be true just because nothing has updated it.
  EXPECT_TRUE(man->_IsGround) << "no ground test either";
  EXPECT_EQ(man->_AnimType, StickMan::Type::Fly);
}

// One expected row of a posture table, in the field order of JointSpring: strength, damping,
// target angle.
struct SpringRow {
  const char* part;
  float spring;
  float damper;
  float target;
};

TEST_F(StickManTest, PosturesSetTheirSpringTables) {
  // Frees the parts without launching, so no launch posture gets in before the ones set here.
  man->SetPartKinematic(false);
  Float();
  man->SetAnim(StickMan::Type::Defend);
  const SpringRow defend[] = {{"armLU", 100, 0, 25},  {"armLL", 95, 0, 65},   {"armRU", 100, 0, 35},
                              {"armRL", 95, 0, 55},   {"legLU", 105, 0, 125}, {"legLL", 105, 0, -95},
                              {"legRU", 105, 0, 115}, {"legRL", 105, 0, -105}, {"footL", 90, 0, 5},
                              {"footR", 90, 0, -5},   {"spine2", 120, 0, -25}, {"spine3", 120, 0, -25},
                              {"head", 120, 0, -25}};
  for (const SpringRow& r : defend) {
    HingeJoint* h = HingeOf(*man, r.part);
    EXPECT_TRUE(h->useSpring()) << r.part;
    EXPECT_EQ(h->spring(), (JointSpring{r.spring, r.damper, r.target})) << r.part;
  }

  man->SetAnim(StickMan::Type::OnVehicle);
  // The target column is not read for this posture; the loop compares each target with the hinge's
  // current angle instead.
  const SpringRow hold[] = {{"armLU", 2000, 10, 0}, {"armRL", 1000, 10, 0}, {"legLL", 1000, 15, 0},
                            {"footR", 1000, 10, 0}, {"spine2", 5000, 10, 0}, {"head", 2000, 10, 0}};
  for (const SpringRow& r : hold) {
    HingeJoint* h = HingeOf(*man, r.part);
    EXPECT_FLOAT_EQ(h->spring().spring, r.spring) << r.part;
    EXPECT_FLOAT_EQ(h->spring().damper, r.damper) << r.part;
    EXPECT_NEAR(h->spring().targetPosition, h->angle(), 1e-3f) << r.part << " holds its angle";
  }

  man->SetAnim(StickMan::Type::Fly);
  const SpringRow flailFirst[] = {{"armLU", 35, 2, 90},  {"armRU", 35, 2, -30}, {"legLU", 45, 3, -25},
                                  {"legRL", 45, 3, -60}, {"spine2", 100, 3, -10}, {"spine3", 100, 3, -10}};
  for (const SpringRow& r : flailFirst) {
    EXPECT_EQ(HingeOf(*man, r.part)->spring(), (JointSpring{r.spring, r.damper, r.target})) << r.part;
  }
  // Just over half a second, enough for the flailing to change sides: "armLU" goes from 90 to the
  // -30 that "armRU" began with, and "legLL" takes the -60 of "legRL".
  Run(32);
  EXPECT_FLOAT_EQ(HingeOf(*man, "armLU")->spring().targetPosition, -30.0f);
  EXPECT_FLOAT_EQ(HingeOf(*man, "legLL")->spring().targetPosition, -60.0f);

  man->SetAnim(StickMan::Type::Relax);
  const JointSpring authored = man->Part("armLU")->_Joint;
  // Longer than the 32 steps that turned the limbs before, so flailing that was still running
  // would have overwritten the spring by now.
  Run(40);
  EXPECT_EQ(HingeOf(*man, "armLU")->spring(), authored) << "the flailing stopped";
}

TEST_F(StickManTest, KeysToggleBonesBloodAndSlowMotion) {
  world.AddSystem(std::make_unique<InputSystem>(world));
  // Switched on first, so that being invisible afterwards comes from the key and not from an
  // inactive object.
  man->Part("head")->settings._bone->gameObject().SetActive(true);
  InputQueue::KeyDown(Key::C);
  // A queued key takes effect when the input system runs in the next step, so each press needs one
  // before its result is read.
  Run(1);
  EXPECT_FALSE(man->isBoneShow);
  EXPECT_FALSE(man->Part("head")->settings._bone->isVisible());
  InputQueue::KeyDown(Key::A);
  Run(1);
  EXPECT_FALSE(man->isBlood);
  // The first child of the registry is the "BloodEffects" node the fixture created.
  EXPECT_FALSE(world.GetService<ParticlesManager>()->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(man->Part("armLL")->_tearBlood->gameObject().activeSelf());
  InputQueue::KeyDown(Key::S);
  Run(1);
  EXPECT_FLOAT_EQ(Settings().GetFloat("Slow", 0.0f), 1.0f);
  EXPECT_TRUE(man->isSlow);
  // Without the release the key would still be held and the second KeyDown would not be a new
  // press.
  InputQueue::KeyUp(Key::S);
  Run(1);
  InputQueue::KeyDown(Key::S);
  Run(1);
  EXPECT_FLOAT_EQ(Settings().GetFloat("Slow", 0.0f), -1.0f);
  // The queue is static and would carry the held key into the next test.
  InputQueue::Reset();
}

}  // namespace
}  // namespace bf::test
