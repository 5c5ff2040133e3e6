/*
 * Writes small JSON files into a temporary Data folder, lets a Func component load them when it is
 * added to a World, and checks what the catalogue then reports. The files must be in place before
 * the component is created, because that is when they are read. From there the tests follow the
 * data through entry counts, lookups by id, pose lists and the tolerant readers for numbers, texts
 * and positions. Damaged input is expected to give empty or zero values plus a log line where one
 * is checked, so many tests pair a result with a LogCapture count.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

using Texts = std::vector<std::string>;
using nlohmann::json;

// The odd entries are deliberate: "Sit-" ends in a dash to produce an empty last pose, and "Bike"
// appears twice to show which duplicate wins.
constexpr const char* kPose = R"([
  {"Name": "None", "NameAnim": "Stand-Wave-Sit"},
  {"Name": "Cart", "NameAnim": "Sit-"},
  {"Name": "Bike", "NameAnim": "Ride"},
  {"Name": "Bike", "NameAnim": "Ride-Lean"}
])";
// Id 2 appears twice with different names, so a lookup reveals which copy it returns.
constexpr const char* kMap = R"([
  {"ID": 1, "LevelName": "First", "Coin": 0, "Posi": "0:0"},
  {"ID": 2, "LevelName": "Second", "Coin": 100, "Posi": "1.5:-2"},
  {"ID": 2, "LevelName": "Second copy", "Coin": 5, "Posi": "0:0"}
])";
// Prop 0 lacks Coin, Ads and Type, which lets the lookup test read absent keys from a loaded
// entry.
constexpr const char* kProps = R"([{"ID": 0, "Name": "None"}, {"ID": 1, "Name": "Saw", "Coin": 30, "Ads": 2}])";
constexpr const char* kStick = R"([{"ID": 1, "NameDoll": "Plain"}])";
constexpr const char* kVehicle = R"([{"ID": 0, "NameVehicle": "None"}, {"ID": 1, "NameVehicle": "Cart"}])";

class Catalogue : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.path() / "Data");
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Func reads it.
    std::ofstream(dir.path() / "Data" / (name + ".json")) << text;
  }
  void WriteAll() {
    Write("Pose", kPose);
    Write("Map", kMap);
    Write("Props", kProps);
    Write("StickShop", kStick);
    Write("VehicleShop", kVehicle);
  }
  // Replaces an earlier world. A test calls this itself when it wants a LogCapture to start after
  // the world is built but before the catalogue loads.
  World& MakeWorld() {
    world = std::make_unique<World>(WorldOptions{1, dir.path().string()});
    return *world;
  }
  // Adding the component loads the catalogue, so call Write or WriteAll first. The world owns the
  // result, and the reference ends with it.
  Func& CreateFunc() {
    if (!world) MakeWorld();
    return *world->CreateGameObject("Profile")->AddComponent<Func>();
  }

  // Declared before `world` so that it is destroyed after it: the folder outlives the World that
  // reads from it.
  test::TempDir dir;
  std::unique_ptr<World> world;
};

TEST_F(Catalogue, LoadsTheFiveFilesAndCountsTheirEntries) {
  WriteAll();
  Func& func = CreateFunc();
  EXPECT_EQ(func.PoseStick.size(), 4u);
  // Counts are plain entry counts: both maps with id 2 are included, giving 3.
  EXPECT_EQ(func._AllMapCount(), 3);
  EXPECT_EQ(func._AllPropCount(), 2);
  EXPECT_EQ(func._AllStickShopCount(), 1);
  EXPECT_EQ(func._AllVehicleCount(), 2);
}

TEST_F(Catalogue, AMissingOrMalformedFileLeavesOnlyItsFieldEmptyAndNamesTheFile) {
  struct Case {
    const char* file;
    const char* content;  // nullptr: the file is missing
    // A pointer to member, so one loop can compare each catalogue field with the one the case
    // damages.
    json Func::*field;
  };
  // Each row breaks its file differently: missing, an object instead of an array, cut off in the
  // middle, zero bytes long, and valid JSON that is only a number.
  const Case cases[] = {
      {"Pose", nullptr, &Func::PoseStick},
      {"Map", "{\"ID\": 1}", &Func::MapData},
      {"Props", "[{\"ID\": 0", &Func::PropData},
      {"StickShop", "", &Func::StickManShop},
      {"VehicleShop", "42", &Func::VehicleShop},
  };
  const json Func::*all[] = {&Func::PoseStick, &Func::MapData, &Func::PropData, &Func::StickManShop,
                             &Func::VehicleShop};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Restores all five files, undoing the damage of the previous case before the next one is
    // applied.
    WriteAll();
    std::filesystem::remove(dir.path() / "Data" / (std::string(c.file) + ".json"));
    if (c.content) Write(c.file, c.content);
    MakeWorld();
    test::LogCapture log;
    Func& func = CreateFunc();
    // The right side is true just for the damaged field, so this demands null there and loaded
    // data in the other four.
    for (const json Func::*field : all) EXPECT_EQ((func.*field).is_null(), field == c.field);
    EXPECT_EQ(log.Count("Data/" + std::string(c.file)), c.content ? 1 : 2);  // a missing file: loader and catalogue
    world.reset();
  }
}

// Without files the fields stay null; counts must then give 0 and a lookup nullptr.
TEST_F(Catalogue, EveryCountIsZeroWithoutFiles) {
  Func& func = CreateFunc();
  EXPECT_EQ(func._AllMapCount(), 0);
  EXPECT_EQ(func._AllPropCount(), 0);
  EXPECT_EQ(func._AllStickShopCount(), 0);
  EXPECT_EQ(func._AllVehicleCount(), 0);
  EXPECT_EQ(func.NodeMap(1), nullptr);
}

TEST(CatalogueReading, IntKeysReadAsZeroWhenAbsentOrNotANumber) {
  struct Case {
    const char* entry;
    int expected;
  };
  // Fractions are cut towards zero (2.9 gives 2), and a text counts only if it is a number as a
  // whole, so "120" gives 120 but "12x" gives 0. 1e20 is clamped to the largest int. A bool is not
  // taken as 1, and an entry that isn't an object reads as 0.
  const Case cases[] = {
      {R"({"Coin": 250})", 250}, {R"({"Coin": -4})", -4},     {R"({"Coin": 2.9})", 2},
      {R"({"Coin": "120"})", 120}, {R"({})", 0},             {R"({"Coin": "abc"})", 0},
      {R"({"Coin": "12x"})", 0}, {R"({"Coin": null})", 0},   {R"({"Coin": true})", 0},
      {R"({"Coin": [1]})", 0},   {R"({"Coin": 1e20})", 2147483647}, {R"([1, 2])", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadInt(json::parse(c.entry), "Coin"), c.expected) << c.entry;
}

TEST(CatalogueReading, TextKeysReadAsEmptyWhenAbsent) {
  EXPECT_EQ(ReadText(json::parse(R"({"Name": "Saw"})"), "Name"), "Saw");
  EXPECT_EQ(ReadText(json::parse(R"({"Name": ""})"), "Name"), "");
  EXPECT_EQ(ReadText(json::parse(R"({})"), "Name"), "");
  EXPECT_EQ(ReadText(json::parse(R"({"Name": null})"), "Name"), "");
  // A number is turned into its text, whereas null gives an empty string like an absent key.
  EXPECT_EQ(ReadText(json::parse(R"({"Name": 5})"), "Name"), "5");
}

TEST_F(Catalogue, LookupsReturnTheFirstEntryWithTheIdOrNone) {
  WriteAll();
  Func& func = CreateFunc();
  ASSERT_NE(func.NodeMap(2), nullptr);
  // Id lookups stop at the first match, the opposite of the pose lookup, where the last duplicate
  // wins.
  EXPECT_EQ(ReadText(*func.NodeMap(2), "LevelName"), "Second");
  EXPECT_EQ(func.NodeMap(4), nullptr);
  ASSERT_NE(func.NodeProp(1), nullptr);
  EXPECT_EQ(ReadInt(*func.NodeProp(1), "Ads"), 2);
  EXPECT_EQ(ReadInt(*func.NodeProp(0), "Ads"), 0);
  EXPECT_EQ(ReadText(*func.NodeProp(0), "Type"), "");
  ASSERT_NE(func.NodeStickShop(1), nullptr);
  EXPECT_EQ(ReadText(*func.NodeStickShop(1), "NameDoll"), "Plain");
  EXPECT_EQ(func.NodeStickShop(0), nullptr);
  ASSERT_NE(func.NodeVehicleShop(1), nullptr);
  EXPECT_EQ(ReadText(*func.NodeVehicleShop(1), "NameVehicle"), "Cart");
}

TEST_F(Catalogue, PoseListsSplitOnDashesAndTheLastDuplicateNameWins) {
  WriteAll();
  Func& func = CreateFunc();
  EXPECT_EQ(func.StringNamePose("None"), (Texts{"Stand", "Wave", "Sit"}));
  // Splitting keeps empty pieces, so "Sit-" gives "Sit" and "".
  EXPECT_EQ(func.StringNamePose("Cart"), (Texts{"Sit", ""}));
  EXPECT_EQ(func.StringNamePose("Bike"), (Texts{"Ride", "Lean"}));
  // The matched entry stays in nodeName after the call; the next unknown name falls back on it.
  EXPECT_EQ(ReadText(func.nodeName, "NameAnim"), "Ride-Lean");
}

// A name without a match leaves nodeName as it was, so the list of the last match is returned
// again. Results therefore depend on earlier calls, and an empty name is treated like any other
// unknown one.
TEST_F(Catalogue, AnUnknownPoseNameRepeatsThePreviousList) {
  WriteAll();
  Func& func = CreateFunc();
  func.StringNamePose("Cart");
  EXPECT_EQ(func.StringNamePose(""), (Texts{"Sit", ""}));
  EXPECT_EQ(func.StringNamePose("Rocket"), (Texts{"Sit", ""}));
}

// Here nodeName is still null, so there is no earlier list to repeat.
TEST_F(Catalogue, AnUnknownPoseNameBeforeAnyMatchGivesAnEmptyListAndALogLine) {
  WriteAll();
  Func& func = CreateFunc();
  test::LogCapture log;
  EXPECT_TRUE(func.StringNamePose("Rocket").empty());
  EXPECT_EQ(log.Count("Rocket"), 1);
}

TEST_F(Catalogue, PoseListsWithoutAPoseFileAreEmptyAndLogged) {
  Func& func = CreateFunc();
  // Started after loading, so complaints about the missing files are not counted.
  test::LogCapture log;
  EXPECT_TRUE(func.StringNamePose("None").empty());
  EXPECT_EQ(log.Count("None"), 1);
}

// A device language with a decimal comma must not change how positions read.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(CataloguePosition, ReadsTwoNumbersWithADecimalPointWhateverTheLocale) {
  struct Case {
    const char* text;
    Vec3 expected;
    int errors;
  };
  // Spaces around the numbers, a plus sign and an exponent are accepted. Text that isn't exactly
  // two finite numbers around one colon, such as "1:", "1:2:3" or "nan:1", gives the zero vector
  // and one log line. "1,5:2" must fail even though the locale set below writes decimals with a
  // comma.
  const Case cases[] = {
      {"1.5:-2.25", {1.5f, -2.25f, 0}, 0}, {"-1.75:0", {-1.75f, 0, 0}, 0}, {" 3 : +4 ", {3, 4, 0}, 0},
      {"1e1:2", {10, 2, 0}, 0},           {"1,5:2", {0, 0, 0}, 1},         {"abc", {0, 0, 0}, 1},
      {"", {0, 0, 0}, 1},                  {"1:2:3", {0, 0, 0}, 1},         {"1:", {0, 0, 0}, 1},
      {"nan:1", {0, 0, 0}, 1},             {"+-1:2", {0, 0, 0}, 1},
  };
  // The new locale takes ownership of the facet, so it needs no delete.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    test::LogCapture log;
    EXPECT_EQ(ParseCataloguePosition(c.text), c.expected);
    EXPECT_EQ(log.Count("position"), c.errors);
  }
  // The global locale is shared by the whole process and would leak into later tests. The loop
  // uses EXPECT, which doesn't return early, so a failed case still reaches this line.
  std::locale::global(previous);
}

}  // namespace
}  // namespace bf
