/*
 * Checks how a language's text file is chosen, loaded and kept. Most tests write small files to a
 * temporary folder and store a language name, then look texts up through the cached table or load
 * a file directly. The last test reads the game's own files and holds the translations to the same
 * set of ids as the English one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "localization/GameLanguage.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

class Languages : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir.path() / "Language"); }
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(dir.path() / "Language" / file, std::ios::binary) << text;
  }
  void Store(const std::string& language) { Settings().SetString("Language", language); }

  test::TempDir dir;
  // Held by pointer so that a test can end this world early and start another on the same folder.
  std::unique_ptr<World> world = std::make_unique<World>(WorldOptions{1, dir.path().string()});
};

TEST_F(Languages, AbsentSettingReadsTheEnglishFile) {
  Write("english.txt", "Start|Go\n");
  EXPECT_EQ(GameLanguage::getText("Start"), "Go");
}

// With both spellings present the lower-case file wins. For Klingon there is just the file spelled
// as stored, so the second attempt finds it.
TEST_F(Languages, TheLowerCaseFileNameIsTriedBeforeTheStoredName) {
  Write("spanish.txt", "Start|Empezar\n");
  Write("Spanish.txt", "Start|wrong file\n");
  Write("Klingon.txt", "Start|Qapla\n");
  Store("Spanish");
  EXPECT_EQ(GameLanguage::getText("Start"), "Empezar");
  EXPECT_EQ(GameLanguage::loadLanguageFile("Klingon"), "Start|Qapla\n");
}

// Three ways to end up in English: a language with no file, a file with nothing in it, and an
// empty name.
TEST_F(Languages, AMissingOrEmptyLanguageFallsBackToEnglish) {
  Write("english.txt", "Start|Go\n");
  Write("russian.txt", "");
  for (const char* language : {"French", "Russian", ""}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(GameLanguage::loadLanguage(language).getText("Start"), "Go");
  }
}

// When the fallback is absent as well, nothing is thrown: the lookup gives an empty string and
// logs the id it could not find.
TEST_F(Languages, WithoutAnEnglishFileEveryLookupIsEmptyAndLogged) {
  Store("French");
  test::LogCapture log;
  EXPECT_EQ(GameLanguage::getText("Start"), "");
  EXPECT_EQ(log.Count("Error text at nameID=Start"), 1);
  EXPECT_EQ(GameLanguage::loadLanguageFile("English"), "");
}

// Storing another language does not change the texts by itself. Code that switches language has to
// clear the cache afterwards, or lookups go on using the old table.
TEST_F(Languages, TheTableIsKeptUntilTheCacheIsCleared) {
  Write("english.txt", "Start|Go\n");
  Write("spanish.txt", "Start|Empezar\n");
  EXPECT_EQ(GameLanguage::getText("Start"), "Go");
  Store("Spanish");
  EXPECT_EQ(GameLanguage::getText("Start"), "Go");
  GameLanguage::ClearCache();
  EXPECT_EQ(GameLanguage::getText("Start"), "Empezar");
}

// The cache is not cleared here, yet the second world reads Spanish, so a table must not outlive
// the world that loaded it.
TEST_F(Languages, EachWorldLoadsItsOwnTable) {
  Write("english.txt", "Start|Go\n");
  Write("spanish.txt", "Start|Empezar\n");
  EXPECT_EQ(GameLanguage::getText("Start"), "Go");
  world.reset();
  World next(WorldOptions{1, dir.path().string()});
  Store("Spanish");
  EXPECT_EQ(GameLanguage::getText("Start"), "Empezar");
}

// Every text id that game code asks for, in every shipped language.
TEST(ShippedLanguages, CarryEveryTextIdTheGameAsksForAndTheSameIds) {
  // An id newly used by game code belongs in this list too, otherwise a translation could lack it
  // unnoticed when the English file lacks it as well.
  const char* const ids[] = {"Random", "Coin", "Day", "Reset", "Start", "Score", "Flips", "Times", "Parts", "Seconds",
                             "Get", "Points", "Break", "bones", "Do", "flips", "Hold", "seconds", "vehicleparts",
                             "pointswithoutvehicle", "Reach", "velocity", "atonce", "Leg", "Arm", "Spine", "Head",
                             "TapAndHold", "Noel", "English", "Spanish", "Russian"};
  World world;
  const GameTexts english(GameLanguage::loadLanguageFile("English"));
  for (const char* language : {"English", "Spanish", "Russian"}) {
    SCOPED_TRACE(language);
    const GameTexts texts(GameLanguage::loadLanguageFile(language));
    test::LogCapture log;
    for (const char* id : ids) EXPECT_FALSE(texts.getText(id).empty()) << id;
    // Finding each English id in the translation and then comparing sizes works in both
    // directions: the loop catches missing entries, the size catches extra ones.
    for (const GameText& entry : english.values()) EXPECT_FALSE(texts.getText(entry.name).empty()) << entry.name;
    EXPECT_EQ(texts.values().size(), english.values().size());
    // A failed lookup writes a log line, so an empty log confirms that no id was unknown.
    EXPECT_TRUE(log.Lines().empty());
  }
  // Translations, not copies of the English file.
  for (const char* language : {"Spanish", "Russian"}) {
    const GameTexts texts(GameLanguage::loadLanguageFile(language));
    for (const char* id : {"Score", "Start", "Break", "bones", "Day"}) {
      EXPECT_NE(texts.getText(id), english.getText(id)) << language << " " << id;
    }
  }
}

}  // namespace
}  // namespace bf
