// Every screen and panel opened, used and closed the way a player does,
// headless, without a single warning or error line.
#include <gtest/gtest.h>

#include "hazards/PropHolder.h"
#include "localization/LanguageCTL.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Button.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

class Walk : public test::MenuFixture {
 protected:
  // A tap on a button of the scene, as the pointer would give it.
  static void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isActiveAndEnabled()) << button->name() << " is not on screen";
    button->Press();
    button->Release();
    button->Click();
  }
  Button* ButtonAt(const std::string& path) const {
    Transform* node = world_.FindRoot("Game")->transform().Find(path);
    return node ? node->gameObject().GetComponent<Button>() : nullptr;
  }
  // Plays the launched run until its end panel has counted up, at most a minute.
  void ToTheEndOfTheRun() {
    for (int i = 0; i < 3600 && !(run_->IsComplete() && !run_->IsTallyCounting()); ++i) Frames(1);
    ASSERT_TRUE(run_->IsComplete());
  }
};

TEST_F(Walk, ThroughEveryScreenWithoutAWarning) {
  test::LogCapture log;
  Open();
  bridge_->rewardGranted = true;
  profile_->SetCoin(100000.0f);
  const std::string menus = "Menus/Canvas/";

  // Settings from the main menu: both switches there and back, the language round.
  Press(ButtonAt(menus + "MainMenu/BtnSettings"));
  for (const char* row : {"SoundRow", "SlowRow"}) {
    Press(ButtonAt(menus + "Settings/Window/" + row + "/Switch"));
    Press(ButtonAt(menus + "Settings/Window/" + row + "/Switch"));
  }
  for (int i = 0; i < 3; ++i) Press(ButtonAt(menus + "Settings/Window/LanguageRow/BtnLanguage"));
  Press(ButtonAt(menus + "Settings/Window/BtnRate"));
  Press(ButtonAt(menus + "Settings/Window/BtnShare"));
  Press(ButtonAt(menus + "Settings/Window/Close"));
  Seconds(0.3f);

  // The map screen: a locked map bought, a trial, back and forth.
  Press(ButtonAt(menus + "MainMenu/BtnPlay"));
  Seconds(0.5f);
  BtnLevel* second = MapButton(2);
  Press(second->GetComponent<Button>());
  Press(second->settings._LockedControls.front()->GetComponent<Button>());  // buy with coins
  EXPECT_TRUE(second->Owned());
  Press(ButtonAt(menus + "MapScreen/BtnBack"));
  Seconds(0.3f);
  Press(ButtonAt(menus + "MainMenu/BtnPlay"));
  Seconds(0.3f);

  // Play map 2.
  second->settings._BtnPlay->GetComponent<Button>()->Click();
  Frames(2);
  ASSERT_TRUE(menu_->RunScreenShown());

  // The shops: look at a locked item, buy it, choose it.
  Press(ButtonAt("Canvas/ButtonLeft/BtnVehicle"));
  Vehicle(2)->SetPoseString();
  Press(catalogue_->VehicleBuyPanel()->settings._BtnBuyCoin.Get());
  Press(ButtonAt("Canvas/ButtonLeft/BtnStickMan"));
  Press(ButtonAt(menus + "RunPanels/PnlStickShop/Window/Close"));
  Press(ButtonAt("Canvas/ButtonLeft/BtnStickMan"));
  StickMan(2)->SetClick();
  Press(catalogue_->StickBuyPanel()->settings._BtnBuyAds.Get());
  Press(catalogue_->StickBuyPanel()->settings._BtnBuyAds.Get());  // the second video unlocks and chooses him
  EXPECT_EQ(profile_->StickManCurrent(), 2.0f);
  Press(ButtonAt("Canvas/ButtonLeft/BtnNextPose"));

  // Traps: a place, a prop bought and placed, done.
  Press(ButtonAt("Canvas/ButtonLeft/ButtonProp"));
  ASSERT_FALSE(run_->PropHolders().empty());
  run_->GetPosiSetProp(*run_->PropHolders()[0].Get());
  Prop(1)->Click();
  Press(catalogue_->PropBuyPanel()->settings._BtnBuyCoin.Get());
  Press(ButtonAt("Canvas/ButtonPropDone"));
  Seconds(1.2f);

  // Pause, its settings, resume.
  Press(ButtonAt("Canvas/BtnSetting"));
  Press(ButtonAt(menus + "Pause/Window/BtnSettings"));
  Press(ButtonAt(menus + "Settings/Window/Close"));
  Press(ButtonAt("Canvas/BtnSetting"));
  Press(ButtonAt(menus + "Pause/Window/BtnResume"));

  // Launch and play to the end panel; the coins fly to the balance.
  run_->ClickForce();
  Frames(20);
  run_->UnClick();
  ToTheEndOfTheRun();
  Seconds(2.0f);

  // The rating prompt, the coin pop-up, then back to the map screen from the end panel.
  menu_->ActivePnlRate(true);
  Press(ButtonAt(menus + "RatePrompt/Window/BtnLater"));
  menu_->ShowPnlCoin(555);
  Seconds(5.0f);
  Press(ButtonAt("Canvas/PnlEndGame/GridButtonBottom/BtnReplay"));
  Frames(2);
  Press(ButtonAt("Canvas/BtnSetting"));
  Press(ButtonAt(menus + "Pause/Window/BtnHome"));
  Frames(2);
  ASSERT_TRUE(menu_->MapScreenShown());

  // The map suggestion, tried after a video.
  catalogue_->SetSuggestMap();
  Press(ButtonAt(menus + "SuggestMap/Window/BtnLater"));
  catalogue_->SetSuggestMap();
  Press(ButtonAt(menus + "SuggestMap/Window/BtnPlayNow"));
  Frames(2);
  EXPECT_TRUE(run_->IsTestMap());
  menu_->BackToMenu();
  Frames(1);
  Press(ButtonAt(menus + "MapScreen/BtnBack"));
  Seconds(0.5f);
  EXPECT_TRUE(menu_->MainMenuShown());

  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace bf
