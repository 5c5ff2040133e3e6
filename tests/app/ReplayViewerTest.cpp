// The replay screen speaks the player's language: every label of the
// replayed run screen, not only the bar, is in it from the first picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplayViewer.h"
#include "localization/GameLanguage.h"
#include "localization/UITextLanguageUpdate.h"
#include "platform/core/World.h"
#include "support/RecordedCall.h"
#include "platform/ui/Label.h"

namespace bf {
namespace {

using test::RecordedCall;

// A launch on map 1 at frame 10, released at frame 40.
RunRecording ShortRun() {
  RunRecording r;
  r.events = {RecordedCall(0, ReplayAction::Start), RecordedCall(0, ReplayAction::Map, 1),
              RecordedCall(10, ReplayAction::Press, 0, 1), RecordedCall(40, ReplayAction::Release, 0, 1)};
  r.endFrame = 400;
  r.ended = "timeout";
  r.watchFrom = 10;
  return r;
}

TEST(ReplayViewer, EveryLabelOfTheRunScreenIsInThePlayersLanguage) {
  for (const std::string language : {"Spanish", "Russian"}) {
    ReplayViewer viewer(ShortRun(), {}, language);
    std::string why;
    ASSERT_TRUE(viewer.Open(why)) << why;
    World& world = *viewer.world();
    const GameTexts english = GameLanguage::loadLanguage("English");
    const GameTexts chosen = GameLanguage::loadLanguage(language);
    std::vector<std::string> inEnglish;
    int checked = 0;
    for (const UITextLanguageUpdate* text : world.FindObjectsOfType<UITextLanguageUpdate>()) {
      const Label* label = text->GetComponent<Label>();
      const std::string theirs = chosen.getText(text->textID), ours = english.getText(text->textID);
      if (!label || theirs == ours) continue;
      ++checked;
      if (label->text().find(ours) != std::string::npos) inEnglish.push_back(text->textID);
    }
    EXPECT_GT(checked, 3) << language << ": the run screen's words";
    EXPECT_TRUE(inEnglish.empty()) << language << ": still in English: " << ::testing::PrintToString(inEnglish);
  }
}

}  // namespace
}  // namespace bf
