/*
 * Checks the parser of the "id|text" language format and the lookups on its result. Parsing keeps
 * entries in file order and drops unusable lines, and lookups then search those entries without
 * regard to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "localization/GameTexts.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Turns the entries into plain pairs that compare with ==. The format has no field for a font, so
// that part must be empty.
Entries EntriesOf(const GameTexts& texts) {
  Entries out;
  for (const GameText& entry : texts.values()) {
    EXPECT_EQ(entry.font, "");
    out.emplace_back(entry.name, entry.text);
  }
  return out;
}

// Two cases are easy to misread: "Day||" is dropped because the text between its bars is empty,
// and "# comment|kept" is an ordinary entry because the format has no comment lines.
TEST(GameTexts, ParsesLinesAsTheFileFormatSays) {
  struct Case {
    const char* name;
    std::string file;
    Entries expected;
  };
  const Case cases[] = {
      {"one entry per line", "Start|Go\nReset|Again\n", {{"Start", "Go"}, {"Reset", "Again"}}},
      {"last line without a line feed", "Start|Go", {{"Start", "Go"}}},
      {"text ends at the second bar", "Score|Points|ignored|too", {{"Score", "Points"}}},
      {"backslash n becomes a line break", "Rate|Like it?\\nRate us!\\n", {{"Rate", "Like it?\nRate us!\n"}}},
      {"a lone backslash stays", "Path|a\\b\\", {{"Path", "a\\b\\"}}},
      {"carriage returns stay in the text", "Start|Go\r\nReset|Again\r\n", {{"Start", "Go\r"}, {"Reset", "Again\r"}}},
      {"nothing is trimmed", " Day | Día \n", {{" Day ", " Día "}}},
      {"utf-8 texts", "Coin|Монеты\n", {{"Coin", "Монеты"}}},
      {"skips lines with an empty id, empty text or no bar",
       "Start|\n|Go\nno bar here\n\n# comment|kept\nDay||\nOk|Fine",
       {{"# comment", "kept"}, {"Ok", "Fine"}}},
      {"keeps duplicates in file order", "Score|A\nscore|B\n", {{"Score", "A"}, {"score", "B"}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EntriesOf(GameTexts(c.file)), c.expected) << c.name;
}

// Case is ignored for the id alone; the text comes back as written, so "Flips" gives "flips".
TEST(GameTexts, LookupIgnoresCaseAndTheFirstDuplicateWins) {
  const GameTexts texts("Score|First\nscore|Second\nFlips|flips\n");
  EXPECT_EQ(texts.getText("SCORE"), "First");
  EXPECT_EQ(texts.getText("score"), "First");
  EXPECT_EQ(texts.getText("flips"), "flips");
  EXPECT_EQ(texts.getText("Flips"), "flips");
}

// Texts and fonts log different lines, and "Scores" must not match the shorter "Score".
TEST(GameTexts, AnUnknownIdLogsItsLineAndReadsEmpty) {
  const GameTexts texts("Score|Points\n");
  test::LogCapture log;
  EXPECT_EQ(texts.getText("Scores"), "");
  EXPECT_EQ(texts.getFont("Missing"), "");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error text at nameID=Scores", "Error FONT at nameID=Missing"}));
}

// A known id with no font also reads empty in silence, so a log line means an unknown id and not
// merely an empty result.
TEST(GameTexts, TheEmptyIdReadsEmptyWithoutALogLine) {
  const GameTexts texts("Score|Points\n");
  test::LogCapture log;
  EXPECT_EQ(texts.getText(""), "");
  EXPECT_EQ(texts.getFont("Score"), "");
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace bf
