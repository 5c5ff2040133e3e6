/*
 * Checks the staged crash that AnimShowMainMenu starts: one map is shown, a stick man, a vehicle
 * and a hazard are copied onto it, and a launch follows a few frames later. The tests call it,
 * tick the world a counted number of frames, then look at the copies through the run's showcase.
 * The counts matter, since several tests step in while a launch or freeze frame is still pending.
 * The rest guard what a showcase must leave alone: the score, the missions and the next real run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"
#include "run/MenuShowcase.h"
#include "run/RunFixture.h"

namespace bf {
namespace {

using test::RunFixture;

class Showcase : public RunFixture {
 protected:
  MenuShowcase& showcase() { return run_->showcase(); }
  // Empty references are skipped, so only maps that exist and are switched on count.
  int ShownMaps() {
    const std::vector<Ref<GameObject>>& maps = showcase().settings._MapAnim;
    return static_cast<int>(std::count_if(maps.begin(), maps.end(), [](const Ref<GameObject>& m) {
      return m && m->activeSelf();
    }));
  }
  // Searches the whole world, so a leftover copy counts as well as the stick man of a real run.
  int LiveStickMen() { return static_cast<int>(world_.FindObjectsOfType<StickMan>().size()); }
};

TEST_F(Showcase, SceneHasMapsHazardsAndAParent) {
  const MenuShowcase::Settings& s = showcase().settings;
  ASSERT_GE(s._MapAnim.size(), 2u) << "maps 0 and 1 have placements of their own";
  for (const Ref<GameObject>& map : s._MapAnim) {
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->activeSelf()) << "hidden until a showcase picks it";
  }
  EXPECT_FALSE(s._PropAnimTemplates.empty());
  EXPECT_TRUE(s.ParentAnim);
}

TEST_F(Showcase, RidesTheStickManChosenNow) {
  // Two ids in one world show that the saved choice is read again for the second showcase; a
  // choice kept from the first would still give 3.
  for (const float id : {3.0f, 6.0f}) {
    profile_->SetStickManCurrent(id);
    run_->AnimShowMainMenu();
    ASSERT_NE(showcase().ShowcaseStickMan(), nullptr);
    EXPECT_EQ(showcase().ShowcaseStickMan()->settings.ID, static_cast<int>(id));
  }
}

TEST_F(Showcase, SecondShowcaseReplacesStickManVehicleAndHazard) {
  run_->AnimShowMainMenu();
  // Held as Ref because these objects get destroyed: a Ref then tests false, where a raw pointer
  // would dangle.
  const Ref<StickMan> firstMan(showcase().ShowcaseStickMan());
  const Ref<Vehicle> firstVehicle(showcase().ShowcaseVehicle());
  const Ref<GameObject> firstProp(showcase().ShowcaseProp());
  ASSERT_TRUE(firstMan && firstVehicle && firstProp);
  run_->AnimShowMainMenu();
  Frames(1);
  EXPECT_FALSE(firstMan) << "the first stick man is gone";
  EXPECT_FALSE(firstVehicle);
  EXPECT_FALSE(firstProp);
  ASSERT_NE(showcase().ShowcaseStickMan(), nullptr);
  ASSERT_NE(showcase().ShowcaseVehicle(), nullptr);
  ASSERT_NE(showcase().ShowcaseProp(), nullptr);
  EXPECT_EQ(LiveStickMen(), 1) << "only the newest set exists";
  EXPECT_EQ(ShownMaps(), 1);
}

TEST_F(Showcase, ASecondShowcaseIsLaunchedOnce) {
  run_->AnimShowMainMenu();
  Frames(3);  // the first launch is still pending
  run_->AnimShowMainMenu();
  Vehicle* vehicle = showcase().ShowcaseVehicle();
  ASSERT_NE(vehicle, nullptr);
  // Three frames, which makes six since the first showcase but only three since the second.
  Seconds(0.05f);
  EXPECT_FALSE(vehicle->_IsStart) << "the first showcase's launch must not push the second one's copies";
  // Nine frames after the second call its own launch must have happened.
  Seconds(0.1f);
  EXPECT_TRUE(vehicle->_IsStart);
}

TEST_F(Showcase, SingleMapAlwaysLaunchesAtFullAndAHalf) {
  // With one entry left the pick can only be map 0, which makes the launch amount and the parent's
  // position fixed values.
  showcase().settings._MapAnim.resize(1);
  for (int i = 0; i < 4; ++i) {
    run_->AnimShowMainMenu();
    Seconds(0.2f);
    Vehicle* vehicle = showcase().ShowcaseVehicle();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FLOAT_EQ(vehicle->_amount, 1.5f) << "showcase " << i;
    EXPECT_TRUE(showcase().settings._MapAnim[0]->activeSelf());
    EXPECT_EQ(showcase().settings.ParentAnim->position(), Vec3(-30.0f, 0.0f, 0.0f));
  }
}

// The copies are made at the origin and moved onto the showcase map: a rider
// whose joints kept the old place tore apart at the launch.
TEST_F(Showcase, TheRiderLeavesWholeOnEveryMap) {
  // Must be a copy: the loop overwrites _MapAnim with a single entry, and a reference would lose
  // the other maps on the first pass.
  const std::vector<Ref<GameObject>> maps = showcase().settings._MapAnim;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    showcase().settings._MapAnim = {maps[i]};
    for (int round = 0; round < 3; ++round) {
      run_->AnimShowMainMenu();
      Seconds(0.6f);
      const StickMan* man = showcase().ShowcaseStickMan();
      ASSERT_NE(man, nullptr);
      EXPECT_TRUE(man->_IsStart) << "launched";
      EXPECT_TRUE(man->TearedParts.empty()) << "map " << i << ", round " << round;
    }
  }
}

TEST_F(Showcase, CrashScoresEndsAndCountsNothing) {
  run_->AnimShowMainMenu();
  // 360 frames, long enough for the launch and the crash to have scored if showcases counted.
  Seconds(6.0f);
  EXPECT_EQ(run_->Score(), 0);
  for (const int points : run_->AllScores()) EXPECT_EQ(points, 0);
  EXPECT_EQ(run_->VehicleMission(), 0) << "no velocity mission progress";
  EXPECT_FALSE(run_->IsCountingDown());
  EXPECT_FALSE(run_->IsComplete());
  EXPECT_TRUE(menu_.handedOver.empty()) << "no run handed to the missions";
  EXPECT_TRUE(run_->IsShowcase());
}

TEST_F(Showcase, StartingARunClearsTheShowcaseAndItsPendingLaunch) {
  run_->AnimShowMainMenu();
  const Ref<StickMan> man(showcase().ShowcaseStickMan());
  const Ref<Vehicle> vehicle(showcase().ShowcaseVehicle());
  const Ref<GameObject> prop(showcase().ShowcaseProp());
  OpenMap(1);  // before the showcase's launch
  // OpenMap ticked one frame already; these 18 carry the world past the time the showcase's launch
  // was due.
  Seconds(0.3f);
  EXPECT_FALSE(man);
  EXPECT_FALSE(vehicle);
  EXPECT_FALSE(prop);
  EXPECT_EQ(ShownMaps(), 0) << "no showcase ground under the run";
  EXPECT_EQ(LiveStickMen(), 1) << "only the run's stick man";
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  EXPECT_FALSE(run_->CurrentStickMan()->_IsStart) << "the cancelled launch pushed nobody";
  Launch(10);
  Seconds(2.0f);
  EXPECT_GT(run_->Score(), 0) << "the real run scores";
}

TEST_F(Showcase, FreezeFrameHoldsUntilTheNextRun) {
  run_->AnimShowMainMenu();
  run_->ChangeSlowTime();
  // 12 frames are 0.2 s, still short of the 0.25 s delay; the 6 after them reach 0.3 s.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "a quarter second first";
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  // Seconds counts ticks, not scaled time, so this is 60 frames even at a time scale of 0.01.
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f) << "nothing in the showcase restores it";
  OpenMap(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Showcase, RunStartCancelsAPendingFreezeFrame) {
  run_->AnimShowMainMenu();
  run_->ChangeSlowTime();
  Frames(2);
  OpenMap(1);
  // 30 frames are twice the quarter-second delay, so a freeze frame that was still pending would
  // show here.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace bf
