/*
 * Checks the button that switches language and the labels that follow it. A press stores the next
 * language, runs the registered click calls, refreshes the active labels and then runs the rebuild
 * calls for texts put together in code. The tests use three small language files in a temporary
 * folder and read the outcome from the settings, the labels and counters in the callbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "localization/LanguageCTL.h"
#include "localization/UITextLanguageUpdate.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

class LanguageButton : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "Language");
    std::ofstream(dir.path() / "Language" / "english.txt") << "Score|Score\nStart|Start\n";
    std::ofstream(dir.path() / "Language" / "spanish.txt") << "Score|Puntos\nStart|Empezar\n";
    std::ofstream(dir.path() / "Language" / "russian.txt") << "Score|Счёт\nStart|Старт\n";
  }

  // The caption label sits on an object of its own and is attached by hand, before a first frame
  // or a press needs it.
  LanguageCTL& MakeButton() {
    GameObject* caption = world.CreateGameObject("Caption");
    captionLabel = caption->AddComponent<Label>();
    LanguageCTL* button = world.CreateGameObject("LanguageButton")->AddComponent<LanguageCTL>();
    button->_TxtLanguageChange = captionLabel;
    return *button;
  }

  // The id is set before the world ticks, because the label takes its text from it on the first
  // frame.
  UITextLanguageUpdate& MakeText(const std::string& id) {
    GameObject* object = world.CreateGameObject("Text " + id);
    object->AddComponent<Label>();
    auto* text = object->AddComponent<UITextLanguageUpdate>();
    text->textID = id;
    return *text;
  }

  static std::string TextOf(const Component& c) { return c.GetComponent<Label>()->text(); }

  test::TempDir dir;
  World world{WorldOptions{1, dir.path().string()}};
  Label* captionLabel = nullptr;
};

// The cycle is English, Spanish, Russian and back. An absent or unknown name steps to Spanish just
// as English does. The comparison respects case: "spanish" also leads to Spanish, where a match
// with "Spanish" would have led to Russian.
TEST_F(LanguageButton, StepsThroughTheCycleAndShowsTheIdentifier) {
  struct Case {
    std::optional<std::string> stored;
    const char* next;
  };
  const Case cases[] = {
      {std::nullopt, "Spanish"}, {"English", "Spanish"}, {"Spanish", "Russian"},
      {"Russian", "English"},    {"French", "Spanish"},  {"spanish", "Spanish"},
  };
  // One button serves all cases, which shows that a press starts from the stored setting and not
  // from a position the button remembers.
  LanguageCTL& button = MakeButton();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    if (c.stored) {
      Settings().SetString("Language", *c.stored);
    } else {
      Settings().DeleteKey("Language");
    }
    button.ChangeLanguage();
    EXPECT_EQ(Settings().GetString("Language"), c.next);
    EXPECT_EQ(captionLabel->text(), c.next);
  }
}

TEST_F(LanguageButton, ThreePressesReturnToEnglishAndTheFirstFrameShowsTheStoredLanguage) {
  Settings().SetString("Language", "Russian");
  LanguageCTL& button = MakeButton();
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(captionLabel->text(), "Russian");
  Settings().SetString("Language", "English");
  for (const char* expected : {"Spanish", "Russian", "English"}) {
    button.ChangeLanguage();
    EXPECT_EQ(captionLabel->text(), expected);
  }
}

TEST_F(LanguageButton, RefreshesActiveLabelsOnlyThenRebuildsCodeTexts) {
  LanguageCTL& button = MakeButton();
  UITextLanguageUpdate& score = MakeText("Score");
  UITextLanguageUpdate& hidden = MakeText("Start");
  // Gives both labels their English text, so that the later difference between them comes from the
  // language change alone.
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(TextOf(score), "Score");
  hidden.gameObject().SetActive(false);

  std::vector<std::string> calls;
  GameObject* menu = world.CreateGameObject("Menu");
  // The callbacks record what the label reads when they run, which fixes the order: click calls
  // still see the old "Score", rebuild calls see the new "Puntos". Code that builds its text from
  // refreshed labels therefore has to register as a rebuild.
  LanguageCTL::AddButtonClick(*menu, [&] { calls.push_back("click, label reads " + TextOf(score)); });
  LanguageCTL::AddTextRebuild(*menu, [&] { calls.push_back("rebuild, label reads " + TextOf(score)); });

  button.ChangeLanguage();
  EXPECT_EQ(TextOf(score), "Puntos");
  EXPECT_EQ(TextOf(hidden), "Start");  // inactive labels keep their old text
  EXPECT_EQ(calls, (std::vector<std::string>{"click, label reads Score", "rebuild, label reads Puntos"}));
}

// Registered calls are tied to the object passed with them. Without that link a press would run a
// callback whose owner is gone.
TEST_F(LanguageButton, CallsOfADestroyedOwnerAreDropped) {
  LanguageCTL& button = MakeButton();
  int calls = 0;
  GameObject* menu = world.CreateGameObject("Menu");
  LanguageCTL::AddButtonClick(*menu, [&] { ++calls; });
  LanguageCTL::AddTextRebuild(*menu, [&] { ++calls; });
  world.Destroy(menu);
  // A frame passes so that the destruction is complete before the press.
  world.Tick(1.0f / 60.0f);
  button.ChangeLanguage();
  EXPECT_EQ(calls, 0);
}

// The first press runs the callback in its own world and counts 1. After that world has ended, a
// press in the fixture's world must leave the count at 1.
TEST_F(LanguageButton, CallsBelongToTheWorldThatRegisteredThem) {
  int calls = 0;
  {
    World other{WorldOptions{1, dir.path().string()}};
    GameObject* menu = other.CreateGameObject("Menu");
    LanguageCTL::AddButtonClick(*menu, [&] { ++calls; });
    other.CreateGameObject("Button")->AddComponent<LanguageCTL>()->ChangeLanguage();
  }
  EXPECT_EQ(calls, 1);
  MakeButton().ChangeLanguage();
  EXPECT_EQ(calls, 1);
}

// The flag chooses the side: false puts the addition after the text, true before it. A new
// addition replaces the last one, so the second call gives "> Score" without the ": 12".
TEST_F(LanguageButton, ALabelShowsItsTextWithTheAdditionBeforeOrAfter) {
  UITextLanguageUpdate& text = MakeText("Score");
  text._Them = ": 0";
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(TextOf(text), "Score");  // the first frame shows the text alone

  text.SetStringThem(": 12", false);
  EXPECT_EQ(TextOf(text), "Score: 12");
  text.SetStringThem("> ", true);
  EXPECT_EQ(TextOf(text), "> Score");
}

// The placeholder must not survive: a failed lookup writes its empty result to the label, and the
// log line names the id at fault.
TEST_F(LanguageButton, ALabelWithAnUnknownIdGoesBlankWithTheErrorLine) {
  UITextLanguageUpdate& text = MakeText("Nope");
  text.GetComponent<Label>()->SetText("placeholder");
  test::LogCapture log;
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(TextOf(text), "");
  EXPECT_EQ(log.Count("Error text at nameID=Nope"), 1);
}

// The object has no Label, so the reference stays unset, and both the first frame and
// SetStringThem have to cope with that.
TEST_F(LanguageButton, ATextWithoutALabelDoesNothing) {
  auto* text = world.CreateGameObject("Bare")->AddComponent<UITextLanguageUpdate>();
  text->textID = "Score";
  world.Tick(1.0f / 60.0f);
  text->SetStringThem("x", true);
  EXPECT_FALSE(text->_Text);
}

}  // namespace
}  // namespace bf
