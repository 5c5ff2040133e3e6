/*
 * Checks the shipped stick man templates against the catalogue data: each has its parts, holders,
 * effects and poses, its tear strength fits the toughness shown in the shop, and no two look
 * alike. Every test spawns the ten one after another and destroys each, with a step in between,
 * before the next is made. The list of ids and files is kept by hand and must follow the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StickManTestWorld.h"
#include "platform/anim/Animator.h"

namespace bf::test {
namespace {

using StickManContentTest = StickManTestWorld;

// The catalogue's stick men and the template of each.
const std::pair<int, const char*> kStickMen[] = {
    {1, "Stickman"}, {2, "CrashDummy"}, {3, "Ninja"},     {4, "Skeleton"}, {5, "Robot"},
    {6, "Zombie"},   {7, "Clown"},      {8, "Astronaut"}, {9, "Knight"},   {10, "Santa"},
};

// Collects the poses of all entries into one set, so repeats are dropped. A missing file gives an
// empty set, which the caller must refuse, or its pose loop would check nothing.
std::set<std::string> CataloguePoses(World& world) {
  std::set<std::string> poses;
  const auto text = world.resources().LoadText("Data/Pose");
  if (!text) return poses;
  for (const auto& entry : nlohmann::json::parse(*text)) {
    std::stringstream list(entry.at("NameAnim").get<std::string>());
    // NameAnim holds several names joined by '-': "A-B-C" gives the three poses A, B and C.
    for (std::string pose; std::getline(list, pose, '-');) poses.insert(pose);
  }
  return poses;
}

TEST_F(StickManContentTest, EveryCatalogueStickManHasACompleteTemplate) {
  const std::set<std::string> poses = CataloguePoses(world);
  ASSERT_FALSE(poses.empty());
  for (const auto& [id, file] : kStickMen) {
    StickMan* man = Spawn(std::string("StickMan/") + file);
    ASSERT_NE(man, nullptr) << file;
    EXPECT_EQ(man->settings.ID, id) << file;
    EXPECT_EQ(man->_AllStickPart.size(), 14u) << file;
    EXPECT_TRUE(man->settings._TearBloodTemplate) << file << " needs a tear effect, or torn limbs go unseen";
    // Leaves a band of hits that are felt but break no bone.
    EXPECT_GT(man->settings.BreakDmg, man->settings.MinDmg) << file;
    EXPECT_EQ(man->settings._Holder.size(), 2u) << file;
    EXPECT_EQ(man->settings._HolderFoot.size(), 2u) << file;
    ASSERT_TRUE(man->settings._Animator) << file;
    for (const std::string& pose : poses) {
      EXPECT_NE(man->settings._Animator->FindState(pose), nullptr) << file << " " << pose;
    }
    for (auto& [n, part] : man->_AllStickPart) {
      EXPECT_FALSE(part->Desc().empty()) << file << " " << n;
      EXPECT_TRUE(part->settings._bone) << file << " " << n;
      EXPECT_TRUE(part->_thisSprite) << file << " " << n;
      // spine1 is the root the other parts hang from. It has no joint of its own and cannot be
      // torn off, so it needs no tear effect either.
      EXPECT_EQ(part->_IsHaveJoint, n != "spine1") << file << " " << n;
      if (n != "spine1") {
        EXPECT_TRUE(part->_tearBlood) << file << " " << n;
      }
    }
    // Head and spine amplify damage more than limbs.
    EXPECT_GT(man->Part("head")->settings.DmgMultiplier, man->Part("armLU")->settings.DmgMultiplier) << file;
    EXPECT_GT(man->Part("spine2")->settings.DmgMultiplier, man->Part("legLL")->settings.DmgMultiplier) << file;
    world.Destroy(&man->gameObject());
    Run(1);
  }
}

// The shop's line for each stick man ("Toughness" in the catalogue) must say
// what his hinges do: every fragile one tears below every ordinary one, and
// every ordinary one below every armoured one.
TEST_F(StickManContentTest, ShopToughnessFollowsHowHardEachStickManTears) {
  const auto text = world.resources().LoadText("Data/StickShop");
  ASSERT_TRUE(text);
  std::map<int, std::string> toughness;
  for (const auto& entry : nlohmann::json::parse(*text)) {
    // A missing entry becomes an empty string, which is no rank, so the check below fails and
    // names the stick man.
    toughness[entry.at("ID").get<int>()] = entry.value("Toughness", std::string());
  }
  const std::vector<std::string> ranks = {"ToughLow", "ToughMid", "ToughHigh"};
  std::map<std::string, std::pair<float, float>> forces;  // rank -> lowest and highest break force
  for (const auto& [id, file] : kStickMen) {
    StickMan* man = Spawn(std::string("StickMan/") + file);
    ASSERT_NE(man, nullptr) << file;
    const std::string& rank = toughness[id];
    ASSERT_NE(std::find(ranks.begin(), ranks.end(), rank), ranks.end()) << file << " has toughness '" << rank << "'";
    const float force = man->settings._BreakForce;
    // The first force of a rank sets both ends and later ones widen the range: 900, 700, 1000
    // gives (900, 900), (700, 900), (700, 1000).
    auto [at, fresh] = forces.try_emplace(rank, force, force);
    if (!fresh) at->second = {std::min(at->second.first, force), std::max(at->second.second, force)};
    world.Destroy(&man->gameObject());
    Run(1);
  }
  // Must come before the comparisons: indexing a rank that is not there would add it with a range
  // of zeros.
  ASSERT_EQ(forces.size(), ranks.size()) << "each toughness is some stick man's";
  // Comparing the top of one rank with the bottom of the next covers every pair of stick men in
  // the two.
  EXPECT_LT(forces["ToughLow"].second, forces["ToughMid"].first);
  EXPECT_LT(forces["ToughMid"].second, forces["ToughHigh"].first);
}

TEST_F(StickManContentTest, StickMenDifferInLook) {
  std::set<std::string> looks;
  for (const auto& [id, file] : kStickMen) {
    StickMan* man = Spawn(std::string("StickMan/") + file);
    ASSERT_NE(man, nullptr);
    const Color body = man->Part("armRU")->_ColorDefault;
    const Color head = man->Part("head")->_ColorDefault;
    std::ostringstream key;
    // Two stick men may share their colours as long as the number of children under the head
    // differs.
    key << body.r << body.g << body.b << head.r << head.g << head.b
        << man->Part("head")->transform().childCount();
    looks.insert(key.str());
    world.Destroy(&man->gameObject());
    Run(1);
  }
  EXPECT_EQ(looks.size(), 10u);
}

}  // namespace
}  // namespace bf::test
