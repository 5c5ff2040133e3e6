/*
 * Checks how a catalogue of games and their creatives is parsed, walked and matched against a
 * stored position. The walk tests build the same catalogue of two games and move a CrossInfo
 * through it by day or by click; the catalogue is const, so the position itself carries the
 * indexes and counts that each step changes. The parse tests pass in JSON text and read back
 * either the kept games in order or no catalogue and a log line. The rest decide which stored
 * positions still fit and whether a position survives being written as JSON and read again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/CrossCatalogue.h"
#include "services/CrossInfo.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

// Holds three creatives in all, so a walk by day comes round after three steps and a walk by click
// after two.
CrossCatalogue AB() {
  return CrossCatalogue(std::vector<CrossGame>{{"com.maker.a", {"https://c/a1", "https://c/a2"}}, {"com.maker.b", {"https://c/b1"}}});
}

std::string Where(const CrossInfo& info) { return info.crossApp + " " + info.contentUrl; }

TEST(CrossCatalogue, DaysWalkEachGamesCreativesThenTheNextGame) {
  const CrossCatalogue catalogue = AB();
  CrossInfo info = catalogue.First();
  EXPECT_EQ(Where(info), "com.maker.a https://c/a1");
  EXPECT_EQ(info.countCross, 2);
  EXPECT_EQ(info.countContent, 2);
  // From a1 the walk goes to a2 in the same game, to b1 once both creatives of com.maker.a are
  // used, and then round to a1. The fourth step shows that the walk goes on normally after coming
  // round.
  const std::vector<std::string> days = {"com.maker.a https://c/a2", "com.maker.b https://c/b1",
                                         "com.maker.a https://c/a1", "com.maker.a https://c/a2"};
  for (const std::string& expected : days) {
    catalogue.NextByDay(info);
    EXPECT_EQ(Where(info), expected);
    // A step that changes the game must also change the saved counts: com.maker.a has two
    // creatives and com.maker.b one, and a stale count of 2 would not fit com.maker.b.
    EXPECT_TRUE(catalogue.Fits(info));
  }
}

TEST(CrossCatalogue, AClickGoesStraightToTheNextGame) {
  const CrossCatalogue catalogue = AB();
  CrossInfo info = catalogue.First();
  catalogue.NextByClick(info);
  // The click skips a2, which a day's step would have shown next.
  EXPECT_EQ(Where(info), "com.maker.b https://c/b1");
  EXPECT_EQ(info.indexContent, 0);
  EXPECT_EQ(info.countContent, 1);
  catalogue.NextByClick(info);
  EXPECT_EQ(Where(info), "com.maker.a https://c/a1");
}

TEST(CrossCatalogue, KeepsTheOrderOfTheKeys) {
  // The keys run z, a, m, so a parser that sorted them would return a different first game. Key
  // order decides the rotation and has to survive parsing.
  const auto catalogue = CrossCatalogue::Parse(R"({"com.z.last": ["z"], "com.a.first": ["a"], "com.m.mid": ["m"]})",
                                               "iconUrls");
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->games().size(), 3u);
  EXPECT_EQ(catalogue->games()[0].app, "com.z.last");
  EXPECT_EQ(catalogue->games()[1].app, "com.a.first");
  EXPECT_EQ(catalogue->games()[2].app, "com.m.mid");
}

TEST(CrossCatalogue, IgnoresWhatIsNotAnObjectOfAddressLists) {
  // The first four texts are not JSON objects, and the others have a value that is not a list of
  // strings. One wrong element spoils the whole text: the list with an address and the number 3 is
  // not cut down to its address.
  const char* cases[] = {"", "not json", "[]", "\"text\"", R"({"com.a.b": "https://c/a"})",
                         R"({"com.a.b": ["https://c/a", 3]})", R"({"com.a.b": [["nested"]]})", R"({"com.a.b": null})"};
  for (const char* text : cases) {
    // A new capture for each text keeps the count of one from including lines logged for earlier
    // texts.
    test::LogCapture log;
    EXPECT_FALSE(CrossCatalogue::Parse(text, "videoUrls")) << text;
    EXPECT_EQ(log.Count("videoUrls"), 1) << "one line naming the catalogue for " << text;
  }
}

TEST(CrossCatalogue, LeavesOutMalformedPackagesAndGamesWithoutCreatives) {
  test::LogCapture log;
  // Here the shape is right and only single entries are bad, so the others are kept. Of five
  // games, two go for their names and one for its empty list, which leaves two in their original
  // order and three log lines.
  const auto catalogue = CrossCatalogue::Parse(
      R"({"com.good.one": ["g1"], "../../etc": ["x"], "com.empty.list": [], "a b&c=d": ["y"], "com.good.two": ["g2"]})",
      "bannerUrls");
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->games().size(), 2u);
  EXPECT_EQ(catalogue->games()[0].app, "com.good.one");
  EXPECT_EQ(catalogue->games()[1].app, "com.good.two");
  EXPECT_EQ(log.Count("left out"), 3);
}

TEST(CrossCatalogue, PackageNames) {
  // A name needs at least two parts joined by dots, with no empty part and no part starting with a
  // digit. Capitals, digits and underscores are accepted; spaces, slashes, other symbols,
  // non-ASCII letters and a trailing newline are not.
  const std::pair<const char*, bool> cases[] = {
      {"com.maker.game", true}, {"a.b", true},           {"com.maker.game_2", true}, {"Com.Maker.X1", true},
      {"game", false},          {"", false},             {"com..game", false},       {".com.game", false},
      {"com.game.", false},     {"com.1game", false},    {"com.game&x=1", false},    {"com.ga me", false},
      {"com/game", false},      {"../com.game", false},  {"com.gäme", false},        {"com.game\n", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(CrossCatalogue::IsPackageName(name), valid) << name;
  // These 202 characters are all of accepted kinds, so only the length can refuse the name.
  EXPECT_FALSE(CrossCatalogue::IsPackageName("a." + std::string(200, 'b'))) << "too long";
}

TEST(CrossCatalogue, StoredPositionsThatNoLongerFit) {
  const CrossCatalogue catalogue = AB();
  const CrossInfo first = catalogue.First();
  struct Case {
    const char* what;
    CrossInfo info;
    bool fits;
  };
  // Changes one field of a copy of the fitting first position, so the result of each case can be
  // put down to that field.
  auto with = [&](auto change) {
    CrossInfo info = first;
    change(info);
    return info;
  };
  // A catalogue that has grown keeps the position: a saved count of 1 fits two games. A saved
  // count above the real one does not. Indexes start at zero, so 2 is already past the end of two
  // games.
  const Case cases[] = {
      {"the first game", first, true},
      {"a smaller saved game count", with([](CrossInfo& i) { i.countCross = 1; }), true},
      {"its game was removed", with([](CrossInfo& i) { i.crossApp = "com.maker.gone"; }), false},
      {"more games saved than there are", with([](CrossInfo& i) { i.countCross = 3; }), false},
      {"a game index past the end", with([](CrossInfo& i) { i.indexCross = 2; }), false},
      {"a negative game index", with([](CrossInfo& i) { i.indexCross = -1; }), false},
      {"more creatives saved than there are", with([](CrossInfo& i) { i.countContent = 3; }), false},
      {"a creative index past the saved count", with([](CrossInfo& i) { i.indexContent = 2; }), false},
      {"a negative creative index", with([](CrossInfo& i) { i.indexContent = -1; }), false},
      {"no games saved", with([](CrossInfo& i) { i.countCross = 0; }), false},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue.Fits(c.info), c.fits) << c.what;
  EXPECT_FALSE(CrossCatalogue().Fits(first)) << "an empty catalogue fits nothing";
}

TEST(CrossCatalogue, AFittingPositionTakesTheCatalogueAddress) {
  const CrossCatalogue catalogue = AB();
  CrossInfo stored = catalogue.First();
  // The game and its indexes still fit, so they lead to the address the catalogue holds now, and
  // the stored one is dropped.
  stored.contentUrl = "https://old/address";
  EXPECT_EQ(catalogue.Refreshed(stored).contentUrl, "https://c/a1");
}

TEST(CrossInfo, StoredAsJsonInItsOrder) {
  CrossInfo info;
  info.crossApp = "com.maker.b";
  info.indexContent = 0;
  info.indexCross = 1;
  info.contentUrl = "https://c/b1";
  info.countCross = 2;
  info.countContent = 1;
  // The text is compared whole, so a change in key order or spacing fails here even if the result
  // could still be read back.
  EXPECT_EQ(info.ToJson(),
            R"({"crossApp":"com.maker.b","indexContent":0,"indexCross":1,"contentUrl":"https://c/b1",)"
            R"("countCross":2,"countContent":1})");
  EXPECT_EQ(CrossInfo::FromJson(info.ToJson()), info);
}

TEST(CrossInfo, DamagedStoredTextIsNoPosition) {
  // After the three texts that are no object at all, each one breaks a single field: a missing
  // countContent, a number for the game, a fraction, a number in quotes, and 9999999999, which is
  // more than a 32-bit int can hold.
  const char* cases[] = {
      "",
      "{",
      "[]",
      R"({"crossApp":"a.b","indexContent":0,"indexCross":0,"contentUrl":"u","countCross":1})",
      R"({"crossApp":1,"indexContent":0,"indexCross":0,"contentUrl":"u","countCross":1,"countContent":1})",
      R"({"crossApp":"a.b","indexContent":0.5,"indexCross":0,"contentUrl":"u","countCross":1,"countContent":1})",
      R"({"crossApp":"a.b","indexContent":"0","indexCross":0,"contentUrl":"u","countCross":1,"countContent":1})",
      R"({"crossApp":"a.b","indexContent":0,"indexCross":9999999999,"contentUrl":"u","countCross":1,"countContent":1})",
  };
  for (const char* text : cases) EXPECT_FALSE(CrossInfo::FromJson(text)) << text;
}

}  // namespace
}  // namespace bf
