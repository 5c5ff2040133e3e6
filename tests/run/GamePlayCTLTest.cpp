/*
 * Plays whole runs through the run controller: set-up, launch, scoring, countdown, end, reset and
 * replay. RunFixture opens a map, launches and advances frames, while the tests press the
 * controller's buttons directly and read its state, the widgets, the profile and the calls
 * recorded in menu_. Most tests open a map first, and what belongs to set-up, such as choosing a
 * vehicle or placing a prop, has to come before the launch. The last test builds a bare world of
 * its own to show that the controller works without its companion components.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "hazards/PropHolder.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "run/RunFixture.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

using test::RunFixture;

// A vehicle with at least two poses, for the pose-arrow tests.
struct VehicleChoice {
  int id;
  std::string name;
};

class Run : public RunFixture {
 protected:
  // Takes the first vehicle with two or more poses. Ids are tried from 1, which leaves 0 free to
  // mean that none was found.
  VehicleChoice VehicleWithPoses() {
    for (int id = 1; id < profile_->_AllVehicleCount(); ++id) {
      const std::string name = VehicleName(*profile_, id);
      if (profile_->StringNamePose(name).size() >= 2) return {id, name};
    }
    return {0, ""};
  }
  void ChooseVehicle(const VehicleChoice& v) { run_->SetPoseWhenSelectNewVehicle(v.id, v.name, false, true); }
};

TEST_F(Run, ReleaseAtZeroStillLaunches) {
  OpenMap(1);
  Launch(0);
  EXPECT_TRUE(run_->IsStartGame());
  ASSERT_NE(run_->forceBar(), nullptr);
  // Zero on the bar is a valid force, so it must not be taken for a launch that was not made.
  EXPECT_FLOAT_EQ(run_->forceBar()->Value(), 0.0f);
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  EXPECT_TRUE(run_->CurrentStickMan()->_IsStart);
}

TEST_F(Run, OnFootTheEjectButtonStaysHidden) {
  OpenMap(1);
  Launch(10);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // Looks at each of the 120 frames, since a button that flashes up briefly would be missed by
    // one look at the end.
    ASSERT_FALSE(Shown(widgets()._ButtonEject)) << "frame " << i;
  }
}

TEST_F(Run, WithAVehicleTheEjectButtonShowsAtLaunch) {
  OpenMap(1);
  // Chosen during set-up: the launch decides from the current vehicle whether the eject button
  // shows.
  ChooseVehicle(VehicleWithPoses());
  ASSERT_NE(run_->CurrentVehicle(), nullptr);
  Launch(10);
  EXPECT_TRUE(Shown(widgets()._ButtonEject));
}

TEST_F(Run, PropButtonFollowsThePropPlacesOfTheMap) {
  OpenMap(1);
  EXPECT_EQ(Shown(widgets()._ButtonProp), !run_->PropHolders().empty());
  // A map with no prop place hides the button.
  GameObject* bare = world_.CreateGameObject("BareMap");
  bare->AddComponent<Map>();
  // Inactive, since it serves as the template that _CreMap copies and not as a map in the scene.
  bare->SetActive(false);
  run_->_CreMap(TemplateRef(bare), false);
  EXPECT_TRUE(run_->PropHolders().empty());
  EXPECT_FALSE(Shown(widgets()._ButtonProp));
}

TEST_F(Run, SecondPressAfterLaunchWaitsForTheReleaseAndTheAdvert) {
  OpenMap(1);
  Launch(5);
  Frames(30);
  const StickMan* launched = run_->CurrentStickMan();
  // The press and the release are separate steps here: the press changes nothing, and the release
  // asks for the advert and then the reset.
  run_->ClickForce();
  Frames(5);
  EXPECT_TRUE(run_->IsStartGame()) << "a press after the launch does nothing";
  EXPECT_TRUE(menu_.interstitials.empty());
  run_->UnClick();
  ASSERT_EQ(menu_.interstitials, std::vector<std::string>{"resetgame"});
  Frames(1);
  EXPECT_FALSE(run_->IsStartGame());
  EXPECT_FALSE(run_->IsLaunched());
  // The old pointer is only compared, not followed, because the reset has replaced that man.
  EXPECT_NE(run_->CurrentStickMan(), launched) << "the reset brings a fresh stick man";
  EXPECT_TRUE(Shown(widgets()._ButtonStart));
}

TEST_F(Run, PoseArrowsWrapAroundAndAVehicleChoiceStartsAtPoseZero) {
  OpenMap(1);
  const VehicleChoice v = VehicleWithPoses();
  ASSERT_NE(v.id, 0) << "no vehicle with two poses in the catalogue";
  ChooseVehicle(v);
  const int count = static_cast<int>(profile_->StringNamePose(v.name).size());
  EXPECT_EQ(run_->numPose(), 0);
  run_->_PrePos();
  // Stepping back from 0 lands on the last pose. With two poses the walk here is 0, 1, 0, 1.
  EXPECT_EQ(run_->numPose(), count - 1);
  run_->_NextPos();
  EXPECT_EQ(run_->numPose(), 0);
  run_->_NextPos();
  EXPECT_EQ(run_->numPose(), 1);
  // Choosing the same vehicle again still goes back to pose 0.
  ChooseVehicle(v);
  EXPECT_EQ(run_->numPose(), 0);
}

TEST_F(Run, ReplayKeepsTheVehicleAndThePose) {
  OpenMap(1);
  const VehicleChoice v = VehicleWithPoses();
  ChooseVehicle(v);
  // Moves to pose 1, so that a replay falling back to the starting pose 0 would be noticed.
  run_->_NextPos();
  const Vehicle* first = run_->CurrentVehicle();
  Launch(5);
  Frames(20);
  run_->ReplayGame();
  Frames(1);
  ASSERT_NE(run_->CurrentVehicle(), nullptr);
  EXPECT_NE(run_->CurrentVehicle(), first) << "damage never carries over";
  // The id is compared as well as the pointer: a new object, but of the same kind.
  EXPECT_EQ(run_->CurrentVehicle()->settings.ID, v.id);
  EXPECT_EQ(run_->numPose(), 1);
  EXPECT_EQ(menu_.interstitials.back(), "replay");
}

TEST_F(Run, CountdownCancelledByMovementStartsAgainFromThree) {
  OpenMap(1);
  Launch(0);
  SilenceStickMan();
  Label* label = widgets()._TxtCountDown.Get();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  const StickMan& man = *run_->CurrentStickMan();
  run_->StickManAtRest(man);
  // Just past one wait of 0.75 s, when the first number appears.
  Seconds(0.8f);
  EXPECT_TRUE(label->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "3");
  run_->StickManMoving(man);
  EXPECT_FALSE(label->gameObject().activeSelf());
  run_->StickManAtRest(man);
  Seconds(0.8f);
  // A countdown that had merely paused would stand at 2 by now, 1.6 s after the first report.
  EXPECT_EQ(label->text(), "3");
}

TEST_F(Run, OnlyTheRunsOwnStickManEndsOrScoresAndNeverBeforeTheLaunch) {
  OpenMap(1);
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  const StickMan& man = *run_->CurrentStickMan();
  run_->StickManAtRest(man);
  EXPECT_FALSE(run_->IsCountingDown()) << "no countdown before the launch";
  Launch(0);
  SilenceStickMan();
  GameObject* stranger = world_.CreateGameObject("Stranger");
  // A second stick man the controller did not create; his reports and points must leave the run
  // alone.
  StickMan* other = stranger->AddComponent<StickMan>();
  run_->StickManAtRest(*other);
  EXPECT_FALSE(run_->IsCountingDown());
  run_->AddScore(50, ScoreEnum::Regular, other);
  EXPECT_EQ(run_->Score(), 0);
  run_->AddScore(50, ScoreEnum::Regular, &man);
  EXPECT_EQ(run_->Score(), 50);
  // A second rest report while counting keeps the first countdown: the 3
  // shows 0.75 s after the first report, not after the second.
  Label* label = widgets()._TxtCountDown.Get();
  ASSERT_NE(label, nullptr);
  run_->StickManAtRest(man);
  Seconds(0.5f);
  run_->StickManAtRest(man);
  // Now 0.85 s have passed since the first report but just 0.35 s since the second, so a countdown
  // restarted by the second would not show its 3 yet.
  Seconds(0.35f);
  EXPECT_TRUE(label->gameObject().activeSelf()) << "one countdown per run";
  EXPECT_EQ(label->text(), "3");
}

TEST_F(Run, BestScoreIsSavedTheMomentItIsPassed) {
  OpenMap(1);
  profile_->SetBestScore(1, 100);
  Launch(0);
  run_->AddScore(60, ScoreEnum::Regular);
  // 60 is still below the stored 100, so nothing is written.
  EXPECT_EQ(profile_->GetBestScore(1), 100);
  run_->AddScore(60, ScoreEnum::BoneBreak);
  // The total of 120 counts, not the single amount, and it is stored without waiting for the run
  // to end.
  EXPECT_EQ(profile_->GetBestScore(1), 120);
  ASSERT_TRUE(widgets()._TxtBestScore);
  EXPECT_EQ(widgets()._TxtBestScore->text(), "120");
  EXPECT_EQ(run_->AllScores()[static_cast<int>(ScoreEnum::Regular)], 60);
  EXPECT_EQ(run_->AllScores()[static_cast<int>(ScoreEnum::BoneBreak)], 60);
}

TEST_F(Run, ScoreSumsStopAtTheIntRangeInsteadOfWrapping) {
  constexpr int kTop = std::numeric_limits<int>::max();
  constexpr int kBottom = std::numeric_limits<int>::min();
  using Kinds = std::array<int, kScoreKindCount>;  // Regular, BoneBreak, Dismembered, VehicleBreak, Air, Flip
  struct Case {
    const char* name;
    // Added in this order, which matters once a sum has reached its limit: after the top, 9 more
    // are dropped for good, so taking 1 away gives the top less 1 and not the top plus 8.
    std::vector<std::pair<ScoreEnum, int>> points;
    int score;
    // Indexed by ScoreEnum. Each kind stops at the limits by itself, so a total stuck at the top
    // does not hold back the others.
    Kinds kinds;
  };
  const Case cases[] = {
      {"up to the top", {{ScoreEnum::Regular, kTop - 1}, {ScoreEnum::Regular, 1}}, kTop, {kTop, 0, 0, 0, 0, 0}},
      {"one past the top", {{ScoreEnum::Regular, kTop}, {ScoreEnum::Regular, 1}}, kTop, {kTop, 0, 0, 0, 0, 0}},
      {"the top twice", {{ScoreEnum::Air, kTop}, {ScoreEnum::Air, kTop}}, kTop, {0, 0, 0, 0, kTop, 0}},
      {"the total stops, the other kinds keep counting",
       {{ScoreEnum::Regular, kTop}, {ScoreEnum::Flip, 700}, {ScoreEnum::BoneBreak, 40}},
       kTop,
       {kTop, 40, 0, 0, 0, 700}},
      {"down again from the top", {{ScoreEnum::Regular, kTop}, {ScoreEnum::Regular, 9}, {ScoreEnum::Regular, -1}},
       kTop - 1, {kTop - 1, 0, 0, 0, 0, 0}},
      {"one past the bottom", {{ScoreEnum::Dismembered, kBottom}, {ScoreEnum::Dismembered, -1}}, kBottom,
       {0, 0, kBottom, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Opening the map again starts each case from a score of zero.
    OpenMap(1);
    // With no stick man in the run, the points of the table are the only ones.
    RemoveStickMan();
    Launch(0);
    for (const auto& [kind, amount] : c.points) run_->AddScore(amount, kind);
    EXPECT_EQ(run_->Score(), c.score) << c.name;
    EXPECT_EQ(run_->AllScores(), c.kinds) << c.name;
    ASSERT_TRUE(widgets()._TxtScore);
    // Only the end of the text is compared, so the words before the colon are free to change.
    EXPECT_THAT(widgets()._TxtScore->text(), ::testing::EndsWith(": " + std::to_string(c.score))) << c.name;
  }
  // The last case ends at the lowest possible score, which must not replace the best one.
  EXPECT_EQ(profile_->GetBestScore(1), kTop) << "a saturated score is still the best one";
}

TEST_F(Run, ShowcaseScoresNothingUntilTheNextRunStarts) {
  run_->AnimShowMainMenu();
  EXPECT_TRUE(run_->IsShowcase());
  run_->AddScore(500, ScoreEnum::Regular);
  EXPECT_EQ(run_->Score(), 0);
  OpenMap(1);
  EXPECT_FALSE(run_->IsShowcase());
  // The same call that was ignored in the showcase now counts, so opening the map is what made the
  // difference.
  run_->AddScore(500, ScoreEnum::Regular);
  EXPECT_EQ(run_->Score(), 500);
}

TEST_F(Run, ForceBarBouncesInTicksOfFourHundredths) {
  OpenMap(1);
  ASSERT_NE(run_->forceBar(), nullptr);
  run_->ClickForce();
  float previous = 0.0f;
  bool reachedTop = false, cameBack = false;
  // A full rise takes 25 ticks of 0.04. With at most one per frame, 60 frames leave room for the
  // rise and the start of the way down.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const float v = run_->forceBar()->Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    // The extra 0.0001 is for float rounding.
    EXPECT_LE(std::fabs(v - previous), 0.0401f) << "one tick per frame at most";
    // An exact comparison: the bar has to stop on 1.0 itself, although adding 0.04 over and over
    // in floats need not hit it.
    if (v == 1.0f) reachedTop = true;
    if (reachedTop && v < previous) cameBack = true;
    previous = v;
  }
  EXPECT_TRUE(reachedTop);
  EXPECT_TRUE(cameBack);
  // Slow motion left over from before is undone by the next tick.
  Time::SetTimeScale(0.2f);
  Frames(6);  // one tick's wait at a fifth of the speed
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Run, PropPlacesShowOnlyInPlacementModeAndTakePropsOnlyInSetUp) {
  OpenMap(1);
  ASSERT_FALSE(run_->PropHolders().empty()) << "map 1 has prop places";
  auto placesShown = [&] {
    int shown = 0;
    // Counts the places that are still alive and active; the check of the reference comes first,
    // so an empty one is not followed.
    for (const Ref<PropHolder>& place : run_->PropHolders()) shown += place && place->gameObject().activeSelf();
    return shown;
  };
  EXPECT_EQ(placesShown(), 0) << "hidden, so untouchable, until placement mode";
  run_->ClickPropBt();
  EXPECT_EQ(placesShown(), static_cast<int>(run_->PropHolders().size()));
  run_->DoneProp();
  EXPECT_EQ(placesShown(), 0);

  // Used again after ResetGame below, so the test relies on a reset keeping the map and its
  // places.
  PropHolder& place = *run_->PropHolders().front().Get();
  const TemplateRef saw = LoadPropTemplate(*profile_, 1);
  ASSERT_TRUE(saw);
  Launch(0);
  run_->ClickPropBt();
  EXPECT_FALSE(Shown(widgets()._ButtonPropDone)) << "no placement once launched";
  // A tap on a place and a pick in the panel, as a stale panel or a keyboard launch allows.
  run_->GetPosiSetProp(place);
  EXPECT_FALSE(Shown(widgets()._PnlProp));
  run_->_CrePop(saw);
  EXPECT_FALSE(place._PropCurrent) << "no prop appears in the middle of a run";

  // Back in set-up the same taps place the prop.
  run_->ResetGame(false);
  run_->ClickPropBt();
  run_->GetPosiSetProp(place);
  EXPECT_TRUE(Shown(widgets()._PnlProp));
  run_->_CrePop(saw);
  EXPECT_TRUE(place._PropCurrent);
}

TEST_F(Run, RatingPanelAtTheSeventhFinishedRunAndSuggestionAtTheFifth) {
  OpenMap(1);
  for (int runNumber = 1; runNumber <= 7; ++runNumber) {
    Launch(0);
    SilenceStickMan();
    run_->_End();
    // Slightly more than the 3.0 s that the four waits add up to.
    Seconds(3.2f);  // four waits of 0.75 s
    ASSERT_TRUE(run_->IsComplete()) << "run " << runNumber;
    EXPECT_EQ(menu_.rateShown, runNumber >= 7) << "run " << runNumber;
    // The count stays at 1 in the sixth and seventh run, so the suggestion is made once and not
    // after each later run.
    EXPECT_EQ(menu_.suggestions, runNumber >= 5 ? 1 : 0) << "run " << runNumber;
    // Returns to set-up, so that the next Launch starts a new run instead of acting on the
    // finished one.
    run_->ResetGame(false);
  }
  EXPECT_EQ(menu_.handedOver.size(), 7u);
}

TEST_F(Run, TheMissionsHearOfEveryStartResetAndEndOfARun) {
  OpenMap(1);
  EXPECT_EQ(menu_.banners, 1) << "the banner comes with the set-up";
  // Opening the map may already have announced runs, so the later check counts from here.
  const int newRunsAtStart = menu_.newRuns;
  EXPECT_GE(newRunsAtStart, 1);
  RemoveStickMan();
  Launch(0);
  run_->AddScore(900, ScoreEnum::Regular);
  run_->_End();
  Seconds(3.2f);
  ASSERT_EQ(menu_.handedOver.size(), 1u);
  // The end hands over the final score, and this run was on foot, so it reports no vehicle.
  EXPECT_EQ(menu_.handedOver[0].score, 900);
  EXPECT_FALSE(menu_.handedOver[0].hasVehicle);
  run_->UnClick();  // the reset request on the end panel
  Frames(1);
  EXPECT_EQ(menu_.newRuns, newRunsAtStart + 1) << "a reset starts a fresh run";
  EXPECT_EQ(menu_.banners, 1) << "without a new banner";
  run_->ReplayGame();
  Frames(1);
  EXPECT_EQ(menu_.banners, 2) << "a replay shows it again";
}

// Scene data that leaves the parts out gets a clear line for each and a run
// controller that still works on stand-ins with default settings.
TEST(RunController, MissingPartsStandInAndAreNamed) {
  // Must exist before the controller is added, because the lines about absent parts are logged at
  // that moment.
  test::LogCapture log;
  World world;
  GamePlayCTL* run = world.CreateGameObject("RunController")->AddComponent<GamePlayCTL>();
  EXPECT_EQ(world.GetService<GamePlayCTL>(), run);
  for (const char* part : {"RunLifecycle", "RunRiders", "EndCountdown", "RunScore", "RunTally", "CoinRewards",
                           "PropPlacement", "MenuShowcase", "RunBackground", "RunMusic"}) {
    // Exactly once each: a part that is named twice fails as well as one left out.
    EXPECT_EQ(log.Count(std::string("no ") + part + " beside the run controller"), 1) << part;
  }
  // A frame with no map and no companions must already pass without trouble.
  world.Tick(1.0f / 60.0f);
  GameObject* bare = world.CreateGameObject("BareMap");
  bare->AddComponent<Map>();
  bare->SetActive(false);
  run->StartGame();
  run->_CreMap(TemplateRef(bare), false);
  EXPECT_EQ(run->CurrentStickMan(), nullptr) << "no stick man templates";
  run->ClickForce();
  // Releasing the force launches the run even though there is no stick man to push.
  run->UnClick();
  EXPECT_TRUE(run->IsStartGame());
  run->AddScore(10, ScoreEnum::Regular);
  EXPECT_EQ(run->Score(), 10);
}

}  // namespace
}  // namespace bf
