/*
 * Runs the mission tracker from its scene template and checks the outcome in three places: the
 * saved mission, the widgets on screen and a fake main menu that records payments. A test first
 * writes a mission to the save and then opens the tracker, because the stored mission is taken up
 * on the tracker's first frame. Runs are handed in as results, and waiting is done by ticking the
 * world, so bars, banners and the draw of the next mission are reached by letting simulated time
 * pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/FakeMainMenu.h"
#include "support/LogCapture.h"
#include "live/MissionSet.h"
#include "localization/LanguageCTL.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "profile/Func.h"
#include "profile/MissionGoal.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A bar fills in 25 ticks of 0.04 s; at 60 frames a second each tick takes three frames.
constexpr float kFillSeconds = 1.3f;

// The mission tracker of the game's scene data, with a fresh save and a
// main menu that keeps what it is paid.
class Missions : public ::testing::Test {
 protected:
  // The in-memory settings and the fake menu are in the world before the profile component is
  // added, so both are there from the moment it exists.
  Missions() {
    world_.SetService(SettingsStore::InMemory());
    world_.ProvideService<MainMenuCalls>(&menu_);
    profile_ = world_.CreateGameObject("Profile")->AddComponent<Func>();
  }
  // Members are destroyed in reverse order, so menu_ dies before world_. Withdrawing it here keeps
  // the world from being torn down with a service that no longer exists.
  ~Missions() override { world_.WithdrawService<MainMenuCalls>(&menu_); }

  // The tracker's first frame, on whatever the save holds by then.
  MissionSet& Open() {
    GameObject* root = world_.Instantiate(TemplateRef(world_.resources().LoadTemplate("Scenes/Live/Missions")));
    missions_ = root ? root->GetComponent<MissionSet>() : nullptr;
    EXPECT_NE(missions_, nullptr);
    // The span is one frame long, so this ticks once and the tracker is ready when the reference
    // is handed back.
    Seconds(kFrame);
    return *missions_;
  }
  // Writes a whole mission to the save. The at-once flag is kept as 1 for a mission to be met in
  // one run and -1 for one that adds up over runs. Call it before Open, which reads these values.
  void Store(GoalType goal, bool atOnce, float target, float progress = 0.0f, const std::string& part = "") {
    profile_->SetMissionSaveName(std::string(GoalTypeName(goal)));
    profile_->SetOneTimeMission(atOnce ? 1 : -1);
    profile_->SetMissionSaveEndCount(target);
    profile_->SetMissionSaveCurrentCount(progress);
    profile_->SetPartBreakBoneMission(part);
  }
  void Seconds(float s) {
    // The number of frames is rounded up, so a wait is not cut short: half a frame still ticks the
    // world once.
    for (int i = 0; i < static_cast<int>(std::ceil(s / kFrame)); ++i) world_.Tick(kFrame);
  }
  std::string Text(const Ref<Label>& label) const { return label ? label->text() : "<none>"; }
  bool Shown(const Ref<GameObject>& widget) const { return widget && widget->activeSelf(); }
  float Stored() const { return profile_->MissionSaveCurrentCount(); }

  World world_;
  test::FakeMainMenu menu_;
  Func* profile_ = nullptr;
  // Owned by the world and replaced by the next Open; tests that open several trackers destroy the
  // current one through this pointer first.
  MissionSet* missions_ = nullptr;
};

RunResult Scored(int score) {
  RunResult run;
  run.score = score;
  return run;
}

// With nothing stored the tracker draws a mission itself, and the draw is not fixed here. The
// checks therefore ask for what any draw must satisfy: a readable goal name, a positive target and
// a flag of 1 or -1.
TEST_F(Missions, FirstLaunchDrawsAMissionWithNoProgressAndARewardOfTen) {
  MissionSet& missions = Open();
  const std::optional<GoalType> goal = GoalTypeFromName(profile_->MissionSaveName());
  ASSERT_TRUE(goal.has_value()) << profile_->MissionSaveName();
  EXPECT_EQ(missions._MissionType, *goal);
  EXPECT_GT(profile_->MissionSaveEndCount(), 0.0f);
  EXPECT_TRUE(profile_->OneTimeMission() == 1 || profile_->OneTimeMission() == -1);
  EXPECT_EQ(Stored(), 0.0f);
  EXPECT_EQ(profile_->CoinGetAfterCompleteMission(), 10);
  EXPECT_FALSE(Text(missions.settings._TxtMission).empty());
  EXPECT_EQ(Text(missions.settings._TxtMission), Text(missions.settings._TxtMissionStartGame));
  // Body parts and vehicles see the same mission through the world.
  EXPECT_EQ(CurrentMissionGoal().CurrentGoal(), goal);
  // Progress added through the shared goal lands in the same saved count that the tracker uses.
  CurrentMissionGoal().AddProgress(1.0f);
  EXPECT_EQ(Stored(), 1.0f);
}

// The limit holds for at-once missions alone: a stored 7 becomes 4 and 3 stays 3, while a
// cumulative target of 30 is left as it is.
TEST_F(Missions, AStoredAtOnceVehiclePartTargetAboveFourIsLoweredToFour) {
  struct Case {
    bool atOnce;
    float stored, loaded;
  };
  for (const Case c : {Case{true, 7, 4}, Case{true, 3, 3}, Case{false, 30, 30}}) {
    Store(GoalType::VehicleParts, c.atOnce, c.stored);
    Open();
    EXPECT_EQ(profile_->MissionSaveEndCount(), c.loaded) << c.stored << (c.atOnce ? " at once" : "");
    world_.Destroy(&missions_->gameObject());
  }
}

// Covers two kinds of damage, a goal name that matches no goal and a target that is zero or
// negative. Either one throws the stored mission away and draws a new one, so the saved progress
// of 3 must not carry over.
TEST_F(Missions, ADamagedStoredMissionIsLoggedAndDrawnAgain) {
  struct Case {
    const char* name;
    float target;
  };
  for (const Case c : {Case{"Bonez", 10}, Case{"Score", 0}, Case{"Score", -5}}) {
    profile_->SetMissionSaveName(c.name);
    profile_->SetMissionSaveEndCount(c.target);
    profile_->SetMissionSaveCurrentCount(3);
    // Capturing starts before Open because the damage is found and logged while the tracker opens.
    test::LogCapture log;
    Open();
    EXPECT_EQ(log.Count("is damaged"), 1) << c.name << " " << c.target;
    EXPECT_TRUE(GoalTypeFromName(profile_->MissionSaveName()).has_value()) << c.name;
    EXPECT_GT(profile_->MissionSaveEndCount(), 0.0f) << c.name << " " << c.target;
    EXPECT_EQ(Stored(), 0.0f) << "the damaged mission's progress goes with it";
    world_.Destroy(&missions_->gameObject());
  }
}

// If the infinity were kept, adding a run would leave it infinite and the mission would count as
// met. Read as 0, it lets the run's 1200 points become the new total.
TEST_F(Missions, ProgressThatIsNotFiniteReadsAsNone) {
  Store(GoalType::Score, false, 50000, std::numeric_limits<float>::infinity());
  MissionSet& missions = Open();
  EXPECT_EQ(missions.Progress(), 0.0f);
  missions.AddRunToMission(Scored(1200));
  EXPECT_EQ(Stored(), 1200.0f);
}

// Flips are counted from the score they earned, not one by one: 100 + 200 + 300 = 600, divided by
// the flip score of 100, gives 6. That is why three flips are enough for a target of five.
TEST_F(Missions, ThreeFlipsMeetAnAtOnceMissionOfFive) {
  Store(GoalType::Flips, true, 5);
  MissionSet& missions = Open();
  RunResult run;
  run.flipScore = 100.0f;
  run.scores[static_cast<int>(ScoreEnum::Flip)] = 100 + 200 + 300;
  missions.AddRunToMission(run);
  EXPECT_EQ(Stored(), 6.0f);
  EXPECT_TRUE(Shown(missions.settings._PnlMissionEnd));
  // 25 ticks of three frames are 75 frames, or 1.25 s, so this wait ends just after the bar is
  // full. The receive button is looked for after that.
  Seconds(kFillSeconds);
  EXPECT_TRUE(Shown(missions.settings.BtnReceive));
  EXPECT_FLOAT_EQ(missions.settings._ImgFill->fillAmount(), 1.0f);
  Seconds(3.0f);
  EXPECT_EQ(Stored(), 6.0f) << "a met mission keeps its progress until received";
  EXPECT_TRUE(missions.settings._ImgFill->gameObject().activeSelf()) << "the bar ends its blinking shown";
}

// The end panel reports the run itself, 7000 of 8000, or 0.875 of the bar, while the saved count
// goes back to 0 because an at-once mission carries nothing over.
TEST_F(Missions, AnAtOnceMissionMissedShowsTheRunThenFallsBackToNothing) {
  Store(GoalType::Score, true, 8000);
  MissionSet& missions = Open();
  missions.AddRunToMission(Scored(7000));
  EXPECT_EQ(Text(missions.settings._TxtCount), "7000/8000");
  // Stops while the bar is still moving. The bounds below are wide, so they do not depend on the
  // exact number of ticks that fit in half a second.
  Seconds(0.5f);
  const float halfway = missions.settings._ImgFill->fillAmount();
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 0.875f) << "the bar fills over a second";
  Seconds(kFillSeconds);
  EXPECT_FLOAT_EQ(missions.settings._ImgFill->fillAmount(), 0.875f);
  EXPECT_EQ(Stored(), 0.0f);
  EXPECT_FALSE(Shown(missions.settings.BtnReceive));
}

// The stored 5000 plus runs of 4000 and 6000 make 15000 of 20000, which is 0.75 of the bar. NewRun
// comes before each run and must leave a cumulative count alone.
TEST_F(Missions, ACumulativeMissionAddsUpOverRuns) {
  Store(GoalType::Score, false, 20000, 5000);
  MissionSet& missions = Open();
  for (int score : {4000, 6000}) {
    missions.NewRun();
    missions.AddRunToMission(Scored(score));
    Seconds(kFillSeconds);
  }
  EXPECT_EQ(Stored(), 15000.0f);
  EXPECT_EQ(Text(missions.settings._TxtCount), "15000/20000");
  EXPECT_FLOAT_EQ(missions.settings._ImgFill->fillAmount(), 0.75f);
  EXPECT_FALSE(Shown(missions.settings.BtnReceive));
}

// The reward grows by 10 with each mission received. In the first pass Receive pays 10 and the X2
// button pays the same 10 again, which gives the pairs 10, 10, 20, 20, 30, 30 and leaves 40 as the
// reward of the fourth mission.
TEST_F(Missions, ThreeReceivesPayTenTwentyThirtyAndTheX2PaysEachOnceMore) {
  Store(GoalType::Score, false, 100, 100);
  MissionSet& missions = Open();
  for (int i = 0; i < 3; ++i) {
    // From the second pass on, the target is whatever was drawn, so the mission is met by copying
    // the saved target instead of a fixed number.
    profile_->SetMissionSaveCurrentCount(profile_->MissionSaveEndCount());
    missions.Receive();
    EXPECT_EQ(Stored(), 0.0f);
    missions.ShowX2CoinButton();
    // The button offers the amount just paid, although the reward for the next mission is already
    // 10 higher.
    EXPECT_EQ(Text(missions.settings._TxtX2Coin), std::to_string(10 * (i + 1)));
    missions.ClickX2Coin();
    missions.ClickX2Coin();  // a second advert pays nothing more
    EXPECT_FALSE(Shown(missions.settings.BtnX2CoinCompleteMission));
    // The next pass reads the new mission's target from the save, so the draw must be over before
    // the loop goes round.
    Seconds(1.1f);  // the next mission is drawn
  }
  EXPECT_EQ(menu_.credits, (std::vector<int>{10, 10, 20, 20, 30, 30}));
  EXPECT_EQ(profile_->CoinGetAfterCompleteMission(), 40);
  EXPECT_EQ(Text(missions.settings._TxtRewardCoin), "40") << "the new mission shows its own reward";
  EXPECT_EQ(menu_.coinFlights, 3);
}

// At 99 of 100 Receive pays nothing, and at 100 it pays 10. The refused advert still counts as one
// request but adds no second credit.
TEST_F(Missions, NothingIsPaidForAMissionNotMetOrAnAdvertNotWatched) {
  Store(GoalType::Score, false, 100, 99);
  MissionSet& missions = Open();
  missions.Receive();
  EXPECT_TRUE(menu_.credits.empty());
  profile_->SetMissionSaveCurrentCount(100);
  missions.Receive();
  menu_.rewardGranted = false;
  missions.ClickX2Coin();
  EXPECT_EQ(menu_.credits, std::vector<int>{10});
  EXPECT_EQ(menu_.rewardRequests, 1);
}

// An at-once count below the target of 4 is dropped, so 3 becomes 0, but 4 and 6 stay because the
// mission is already met and awaits its reward. A cumulative 3 stays as well. Starting a run and
// showing the banner must follow the same rule.
TEST_F(Missions, PartialAtOnceProgressStartsAgainWithEveryRunButAMetMissionIsKept) {
  struct Case {
    bool atOnce;
    float progress, afterNewRun;
  };
  for (const Case c : {Case{true, 3, 0}, Case{true, 4, 4}, Case{true, 6, 6}, Case{false, 3, 3}}) {
    Store(GoalType::Bones, c.atOnce, 4, 0, "Leg");
    MissionSet& missions = Open();
    // Legs broken in a run that was then reset, or left for the menu.
    profile_->SetMissionSaveCurrentCount(c.progress);
    missions.NewRun();
    EXPECT_EQ(Stored(), c.afterNewRun) << c.progress << (c.atOnce ? " at once, reset" : " cumulative, reset");
    // NewRun may have cleared the count, so it is set again to give the banner the same starting
    // point.
    profile_->SetMissionSaveCurrentCount(c.progress);
    missions.StartFillRun();
    EXPECT_EQ(Stored(), c.afterNewRun) << c.progress << (c.atOnce ? " at once, banner" : " cumulative, banner");
    world_.Destroy(&missions_->gameObject());
  }
}

TEST_F(Missions, TheBannerSlidesInFillsAndLeaves) {
  Store(GoalType::Score, false, 40000, 10000);
  MissionSet& missions = Open();
  missions.StartFillRun();
  const Transform& banner = missions.settings._PnlMissionStart->transform();
  // Read before the world ticks again, while the banner is still at its place out of view.
  const float hidden = banner.localPosition().y;
  Seconds(0.5f);
  const float shown = banner.localPosition().y;
  EXPECT_LT(shown, hidden) << "slid down into view";
  EXPECT_EQ(Text(missions.settings._TxtCountStartGame), "10000/40000");
  EXPECT_EQ(Text(missions.settings._TxtRewardCoinStartGame), "10");
  // The half second already waited counts towards the fill, so the rest of kFillSeconds is enough
  // to reach 10000 / 40000 = 0.25.
  Seconds(kFillSeconds - 0.5f);
  EXPECT_FLOAT_EQ(missions.settings._ImgFillStart->fillAmount(), 0.25f);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(banner.localPosition().y, hidden) << "and back up";
}

// No frame passes between the press and the checks, so both mission labels must be rewritten
// within ChangeLanguage itself. The Spanish wording is left open; the test asks for a different
// sentence that still carries the target of 8000.
TEST_F(Missions, TheLanguageButtonRewritesTheMissionText) {
  profile_->SetLanguage("English");
  Store(GoalType::Score, true, 8000);
  MissionSet& missions = Open();
  EXPECT_EQ(Text(missions.settings._TxtMission), "Get 8000 points in one run");
  LanguageCTL* language = world_.CreateGameObject("Language")->AddComponent<LanguageCTL>();
  language->ChangeLanguage();
  EXPECT_EQ(profile_->Language(), "Spanish");
  EXPECT_NE(Text(missions.settings._TxtMission), "Get 8000 points in one run");
  EXPECT_NE(Text(missions.settings._TxtMission).find("8000"), std::string::npos);
  EXPECT_EQ(Text(missions.settings._TxtMission), Text(missions.settings._TxtMissionStartGame));
}

}  // namespace
}  // namespace bf
