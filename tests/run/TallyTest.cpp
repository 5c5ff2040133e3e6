/*
 * Checks the end-of-run tally: the points of a finished run are counted up row by row, turned into
 * coins and credited to the menu. FinishWith plays a run whose points are exactly the ones given,
 * PlayToTheEnd ticks until the counting stops, and the tests then read the labels and the coins
 * recorded by the menu. Crediting must happen once per run, even when a reset cuts the counting
 * short.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Label.h"
#include "run/RunFixture.h"

namespace bf {
namespace {

class Tally : public test::RunFixture {
 protected:
  // A launched run with these points, ended at once; returns when the end panel is up.
  void FinishWith(const std::vector<std::pair<ScoreEnum, int>>& points) {
    // Must come before the launch, or the stick man's own crash would add points to the given
    // ones.
    RemoveStickMan();
    Launch(0);
    for (const auto& [kind, amount] : points) run_->AddScore(amount, kind);
    run_->_End();
    // 192 frames, after which the run must report itself complete.
    Seconds(3.2f);
    ASSERT_TRUE(run_->IsComplete());
  }
  const RunTally::Settings& rows() const { return run_->tally().settings; }
  std::string Text(const Ref<Label>& label) const { return label ? label->text() : "<none>"; }
  // The row is the label's parent object, so its own active flag is what counts; a missing label
  // or parent reads as hidden.
  bool RowShown(const Ref<Label>& label) const {
    const Transform* row = label ? label->transform().parent() : nullptr;
    return row && row->gameObject().activeSelf();
  }
};

TEST_F(Tally, CoinsAreTheTruncatedScoreTimesSevenThousandthsCreditedOnce) {
  struct Case {
    int score, coins;
  };
  // The top score a run can reach, counted up and credited like any other.
  constexpr int kTop = std::numeric_limits<int>::max();
  // 142 points give 0.994 and so no coin, while 143 give 1.001 and so one. For the top score exact
  // arithmetic gives 15032385.5, but in single precision the score rounds to 2147483648 and the
  // product is 15032386.
  for (Case c : std::vector<Case>{{0, 0}, {142, 0}, {143, 1}, {2000, 14}, {kTop, 15032386}}) {
    OpenMap(1);
    // The menu lives through all the cases, so its sum starts again at zero for each.
    menu_.credited = 0;
    FinishWith({{ScoreEnum::Regular, c.score}});
    ASSERT_TRUE(PlayToTheEnd(30.0f));
    EXPECT_EQ(menu_.credited, c.coins) << c.score;
    EXPECT_EQ(Text(rows()._TxtCoinEarns), std::to_string(c.coins));
    EXPECT_EQ(Text(rows()._TxtDmgScore), std::to_string(c.score));
    run_->ResetGame(false);
    Frames(1);
    EXPECT_EQ(menu_.credited, c.coins) << "a reset after the tally credits nothing more";
  }
}

TEST_F(Tally, AResetDuringTheTallyStillCreditsTheFinishedRunOnce) {
  OpenMap(1);
  FinishWith({{ScoreEnum::Regular, 5000}});
  Frames(3);  // the tally has started counting
  run_->UnClick();  // the reset request of the force button
  Frames(1);
  // 5000 points times 0.007 are 35 coins, paid in full although the count-up had barely begun.
  EXPECT_EQ(menu_.credited, 35);
  EXPECT_FALSE(run_->IsComplete());
  // The result is ignored: after the reset no finished run is left to wait for, and the ticks only
  // give a leftover tally time to credit again.
  PlayToTheEnd(10.0f);
  Frames(600);
  EXPECT_EQ(menu_.credited, 35) << "the cut-short tally must not credit again";
}

TEST_F(Tally, EachRowShowsItsOwnKindAndShortFlightsShowNoAirTime) {
  OpenMap(1);
  FinishWith({{ScoreEnum::Regular, 300}, {ScoreEnum::Air, 40}, {ScoreEnum::Flip, 55}, {ScoreEnum::BoneBreak, 80}});
  ASSERT_TRUE(PlayToTheEnd(30.0f));
  EXPECT_EQ(Text(rows()._TxtTotalScore).find(": 475") != std::string::npos, true) << Text(rows()._TxtTotalScore);
  struct Row {
    const Ref<Label>& label;
    std::string start;
  };
  // No flight of a second or more: the air row shows ~0 seconds. 475 points are 3 coins.
  for (const Row& row : {Row{rows()._TxtDmgScore, "300"}, Row{rows()._TxtAirTimeScore, "40 (~0 "},
                         Row{rows()._TxtFlipScore, "55 ("}, Row{rows()._TxtBoneBreakingScore, "80 ("},
                         Row{rows()._TxtCoinEarns, "3"}}) {
    // rfind with position 0 matches only at the start, so this tests the prefix and ignores the
    // details after the points.
    EXPECT_EQ(Text(row.label).rfind(row.start, 0), 0u) << Text(row.label) << " should start with " << row.start;
  }
  EXPECT_EQ(Text(rows()._TxtDmgScore), "300");
  EXPECT_EQ(Text(rows()._TxtCoinEarns), "3");
  EXPECT_FALSE(RowShown(rows()._TxtVehicleBreakingScore)) << "no vehicle, no vehicle row";
  EXPECT_TRUE(Shown(widgets().BtnReplay));
  EXPECT_FALSE(Shown(widgets()._BtnBackToMenu));
}

TEST_F(Tally, TotalsAboveWhatAFloatHoldsShowEveryDigit) {
  OpenMap(1);
  // Without a vehicle the vehicle row stays hidden, and this test reads that row as well.
  run_->SetPoseWhenSelectNewVehicle(1, VehicleName(*profile_, 1), false, true);
  constexpr int kOddAbove2To24 = 16777217;  // a float rounds it to ...216
  // The five amounts add up to 83886085, well inside an int, so only the precision of the display
  // is at stake.
  FinishWith({{ScoreEnum::Regular, kOddAbove2To24},
              {ScoreEnum::Air, kOddAbove2To24},
              {ScoreEnum::Flip, kOddAbove2To24},
              {ScoreEnum::BoneBreak, kOddAbove2To24},
              {ScoreEnum::VehicleBreak, kOddAbove2To24}});
  ASSERT_TRUE(PlayToTheEnd(30.0f));
  const std::string total = std::to_string(kOddAbove2To24);
  for (const Ref<Label>* row : {&rows()._TxtDmgScore, &rows()._TxtAirTimeScore, &rows()._TxtFlipScore,
                                &rows()._TxtBoneBreakingScore, &rows()._TxtVehicleBreakingScore}) {
    EXPECT_EQ(Text(*row).rfind(total, 0), 0u) << Text(*row);
  }
}

TEST_F(Tally, WithAVehicleItsRowIsShown) {
  OpenMap(1);
  run_->SetPoseWhenSelectNewVehicle(1, VehicleName(*profile_, 1), false, true);
  ASSERT_NE(run_->CurrentVehicle(), nullptr);
  FinishWith({{ScoreEnum::VehicleBreak, 90}});
  ASSERT_TRUE(PlayToTheEnd(30.0f));
  EXPECT_TRUE(RowShown(rows()._TxtVehicleBreakingScore));
  EXPECT_EQ(Text(rows()._TxtVehicleBreakingScore).rfind("90 (", 0), 0u) << Text(rows()._TxtVehicleBreakingScore);
}

TEST_F(Tally, TripleCoinsAndWatchedVideosPayOnlyWhenRewarded) {
  OpenMap(1);
  FinishWith({{ScoreEnum::Regular, 1000}});
  ASSERT_TRUE(PlayToTheEnd(30.0f));
  EXPECT_EQ(menu_.credited, 7);
  // The menu counts the request but does not call back while rewardGranted is false.
  run_->X2Coin();
  EXPECT_EQ(menu_.credited, 7) << "no reward, no coins";
  menu_.rewardGranted = true;
  // Adds three times the run's 7 coins on top of those already paid, 28 together.
  run_->X2Coin();
  EXPECT_EQ(menu_.credited, 7 + 21);
  run_->WatchVideo();
  // The video's amount is not fixed, so only its range is checked: at least 200 and less than 1000
  // coins on top of the 28.
  EXPECT_GE(menu_.credited, 28 + 200);
  EXPECT_LT(menu_.credited, 28 + 1000);
}

}  // namespace
}  // namespace bf
