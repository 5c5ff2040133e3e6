// The shipped catalogue: ids as the screens ask for them, the decided names,
// a pose list for every vehicle, and a text for every name in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "localization/GameLanguage.h"
#include "platform/core/World.h"
#include "profile/CatalogueReading.h"
#include "profile/Func.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace bf {
namespace {

using Texts = std::vector<std::string>;

// Members are built in the order they are declared, so the locale is fixed before the World exists
// and before Func looks at the system language. The World gets no options and therefore reads the
// catalogue from its default data folder. `func` belongs to the world's object and must not be
// used after it.
class ShippedCatalogue : public ::testing::Test {
 protected:
  test::ScopedEnv language{"LC_ALL", "en_US.UTF-8"};
  // Keep this between `language` and `func`: the reference below is initialised by calling into
  // the world.
  World world;
  Func& func = *world.CreateGameObject("Profile")->AddComponent<Func>();

  // The names under `key`, in id order, checking the ids run first..first+N-1.
  Texts NamesById(const nlohmann::json& array, const char* key, int first) {
    // Entries are found by id, so their order in the file doesn't matter. The loop asks for as
    // many ids as there are entries, which means a duplicate shows up as a gap: with first = 0 and
    // ids 0, 1, 1, the lookup of id 2 fails. A missing id adds no name, so the caller's list
    // comparison fails too. The check is an EXPECT because gtest's ASSERT macros need a function
    // returning void.
    Texts names;
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
      const nlohmann::json* entry = FindById(array, first + i);
      EXPECT_NE(entry, nullptr) << key << " id " << first + i;
      if (entry) names.push_back(ReadText(*entry, key));
    }
    return names;
  }
};

// Maps and stickmen count from 1, props and vehicles from 0, where id 0 is the "None" entry.
TEST_F(ShippedCatalogue, IdsAreContiguousAndCarryTheDecidedNames) {
  EXPECT_EQ(NamesById(func.MapData, "LevelName", 1),
            (Texts{"Ramp Jump", "Staircase", "Canyon", "Hazard Alley", "Loop", "Pit Drop", "Wall Run", "Bomb Field",
                   "Saw Mill", "Sky Drop"}));
  EXPECT_EQ(NamesById(func.PropData, "Name", 0),
            (Texts{"None", "Saw", "Bomb", "Firework Rocket", "Arrow Trap", "Bow Turret", "Lever", "Bouncy", "Steam",
                   "Conveyor", "Speed Booster", "Chain Ball", "Brick Wall", "Piston"}));
  EXPECT_EQ(NamesById(func.StickManShop, "NameDoll", 1),
            (Texts{"Stickman", "Crash Dummy", "Ninja", "Skeleton", "Robot", "Zombie", "Clown", "Astronaut", "Knight",
                   "Santa"}));
  EXPECT_EQ(NamesById(func.VehicleShop, "NameVehicle", 0),
            (Texts{"None", "Bicycle", "Shopping Cart", "Wheelchair", "Skateboard", "Go Kart", "Kick Scooter",
                   "Baby Stroller", "Quad Bike", "Sports Car", "Jeep", "Bathtub", "Rocket Sled", "Vespa", "Moto",
                   "Moto 2", "Tractor", "Truck", "Bulldozer", "Sleigh"}));
}

TEST_F(ShippedCatalogue, StartingItemsAreFreeAndEachShopHasOneSeasonalItem) {
  // ReadInt gives 0 for an absent key as well, so an item is free whether its Coin is 0 or left
  // out.
  EXPECT_EQ(ReadInt(*func.NodeMap(1), "Coin"), 0);
  EXPECT_EQ(ReadInt(*func.NodeStickShop(1), "Coin"), 0);
  for (const nlohmann::json* shop : {&func.PropData, &func.StickManShop, &func.VehicleShop}) {
    int seasonal = 0;
    // A non-empty Type marks an entry as seasonal whatever its text says; an absent Type reads as
    // empty and adds 0.
    for (const nlohmann::json& entry : *shop) seasonal += ReadText(entry, "Type").empty() ? 0 : 1;
    EXPECT_EQ(seasonal, 1);
  }
}

TEST_F(ShippedCatalogue, EveryVehicleHasTwoToFourPosesAndOnFootStartsStanding) {
  for (const nlohmann::json& vehicle : func.VehicleShop) {
    const std::string name = ReadText(vehicle, "NameVehicle");
    SCOPED_TRACE(name);
    func.nodeName = nullptr;  // so a missing entry cannot borrow the previous list
    const Texts poses = func.StringNamePose(name);
    EXPECT_GE(poses.size(), 2u);
    EXPECT_LE(poses.size(), 4u);
    // An empty pose name would come from a doubled or trailing dash in NameAnim.
    for (const std::string& pose : poses) EXPECT_FALSE(pose.empty());
  }
  EXPECT_EQ(func.StringNamePose("None").front(), "1_Stand_NoVehicleNeck");
}

// A position that fails to parse yields a zero vector, which is also a valid position, so the
// results are dropped and the log is the evidence.
TEST_F(ShippedCatalogue, EveryPositionParses) {
  test::LogCapture log;
  for (const nlohmann::json& map : func.MapData) ParseCataloguePosition(ReadText(map, "Posi"));
  for (const nlohmann::json& prop : func.PropData) ParseCataloguePosition(ReadText(prop, "PosiInShop"));
  for (const nlohmann::json& vehicle : func.VehicleShop) ParseCataloguePosition(ReadText(vehicle, "PosiInShop"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShippedCatalogue, EveryNameTheScreensShowHasATextInEveryLanguage) {
  Texts names;
  for (const nlohmann::json& e : func.MapData) names.push_back(ReadText(e, "LevelName"));
  for (const nlohmann::json& e : func.PropData) names.push_back(ReadText(e, "Name"));
  for (const nlohmann::json& e : func.StickManShop) names.push_back(ReadText(e, "NameDoll"));
  for (const nlohmann::json& e : func.VehicleShop) names.push_back(ReadText(e, "NameVehicle"));
  for (const nlohmann::json& e : func.PropData) {
    // Entries without a marker are skipped, since an empty name is no key to look up.
    if (!ReadText(e, "Type").empty()) names.push_back(ReadText(e, "Type"));  // the seasonal marker
  }
  for (const char* language : {"english", "spanish", "russian"}) {
    SCOPED_TRACE(language);
    const GameTexts texts(GameLanguage::loadLanguageFile(language));
    // The capture starts after the language file is loaded, so the empty-log check below covers
    // the lookups alone.
    test::LogCapture log;
    for (const std::string& name : names) EXPECT_FALSE(texts.getText(name).empty()) << name;
    EXPECT_TRUE(log.Lines().empty());
  }
}

}  // namespace
}  // namespace bf
