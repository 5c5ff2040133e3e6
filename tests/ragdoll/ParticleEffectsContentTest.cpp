/*
 * Holds the shipped effects template against what its callers need: that each name they use is
 * registered, that bursts can be seen at their strengths and fade in time, and that hard bursts
 * fit the buffers and stand out from the sky. Each test loads the registry into a fresh world and
 * looks effects up through ParticlesManager::Find. The tables of names and strengths are written
 * by hand, so a change in a caller's default or formula has to be repeated here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace bf::test {
namespace {

// Effect names the code asks the registry for when no template names another.
const std::pair<const char*, const char*> kCodeNames[] = {
    {"Blood", "a stick man's BloodNameParticle default, and the spray of every torn limb"},
    {"dust", "the ground's _particleName default (every map)"},
    {"wheeldust", "a vehicle wheel's _particleName default"},
    {"Crash", "a vehicle's _CrashParticleName default"},
};

// Fields through which shipped templates name a registry effect.
const std::set<std::string> kNameFields = {"BloodNameParticle", "_CrashParticleName", "_particleName"};

// Strengths the callers pass, at the faint and the hard end of what they see.
struct Burst {
  const char* effect;
  float strength;
  const char* what;
};
// The products are left unmultiplied so that the callers' formulas stay readable. Blood is damage
// x (multiplier + 1) / 10000: a hit of 30 at 1.2 gives 30 x 2.2 / 10000 = 0.0066, while a torn
// limb sprays at 0.5. An effect has to work over that whole range.
const Burst kBursts[] = {
    {"Blood", 6.0f * 2.0f / 10000.0f, "the faintest hit that bleeds"},
    {"Blood", 30.0f * 2.2f / 10000.0f, "a hit of 30 on a part that multiplies by 1.2"},
    {"Blood", 0.5f, "the spray of a torn limb"},
    {"dust", 26.0f * (0.75f * 1.0f + 1.0f) / 200.0f, "a light part landing at the threshold speed"},
    {"dust", 60.0f * (0.75f * 100.0f + 1.0f) / 200.0f, "a heavy vehicle slamming down"},
    {"wheeldust", 0.5f * (1.0f + 1.2f) / 20.0f, "a light wheel half slipping at walking pace"},
    {"wheeldust", 0.9f * (8.0f + 12.0f) / 20.0f, "a heavy wheel spinning in place"},
    {"Crash", 0.25f * 0.15f, "the lightest part breaking off"},
    {"Crash", 0.25f * 12.0f, "a heavy wheel breaking off"},
};

// The world is drawn over this sky; an effect must stand out from it.
constexpr Color kSky{0.52f, 0.74f, 0.92f, 1.0f};

// The registry node as the game scene makes it: this template, nested as it stands.
GameObject* LoadRegistry(World& world) {
  // The scene is parsed from text so that the template is nested under a parent. The child is then
  // found by the name "Particles", so renaming the template's root makes this return null.
  auto scene = world.resources().ParseTemplate(
      R"({"name": "Scene", "children": [{"template": "Effects/Particles"}]})", "effects scene");
  GameObject* root = world.Instantiate(TemplateRef(scene));
  Transform* registry = root != nullptr ? root->transform().Find("Particles") : nullptr;
  return registry != nullptr ? &registry->gameObject() : nullptr;
}

// Walks the whole JSON tree, since the fields may sit at any depth. Values that are neither object
// nor array end the recursion.
void CollectNames(const nlohmann::json& node, const std::string& file,
                  std::vector<std::pair<std::string, std::string>>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (kNameFields.count(it.key()) > 0 && it.value().is_string()) {
        // The field name goes last, after a space. The caller cuts it off again at the last space,
        // so spaces in the file path do no harm.
        out.emplace_back(it.value().get<std::string>(), file + " " + it.key());
      }
      CollectNames(it.value(), file, out);
    }
  } else if (node.is_array()) {
    for (const auto& item : node) CollectNames(item, file, out);
  }
}

// Every effect name set in a shipped template, with where it was found.
std::vector<std::pair<std::string, std::string>> TemplateNames(const std::filesystem::path& assets) {
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions turned off, text that does not parse gives a discarded value. That is
    // neither object nor array, so CollectNames adds nothing for it.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    CollectNames(json, std::filesystem::relative(entry.path(), assets).string(), names);
  }
  return names;
}

std::vector<ParticleSystem*> Systems(ParticleElement& effect) {
  return effect.gameObject().GetComponentsInChildren<ParticleSystem>();
}

// An effect may be built from several particle systems, so it counts as over only when the sum
// across them is zero.
int Alive(ParticleElement& effect) {
  int alive = 0;
  for (ParticleSystem* system : Systems(effect)) alive += system->particleCount();
  return alive;
}

class ParticleEffectsContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry = LoadRegistry(world);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the registry
    // without a null check.
    ASSERT_NE(registry, nullptr);
  }
  World world;
  GameObject* registry = nullptr;
};

TEST_F(ParticleEffectsContentTest, EveryEffectNameTheGameAsksForIsRegistered) {
  for (const auto& [effect, askedBy] : kCodeNames) {
    EXPECT_NE(ParticlesManager::Find(world, effect), nullptr) << effect << ", asked for by " << askedBy;
  }
  const auto names = TemplateNames(world.resources().root());
  std::set<std::string> fieldsSeen;
  for (const auto& [effect, where] : names) {
    EXPECT_NE(ParticlesManager::Find(world, effect), nullptr) << "\"" << effect << "\", named in " << where;
    fieldsSeen.insert(where.substr(where.rfind(' ') + 1));
  }
  // Guards the loop above, which would pass without checking anything if the scan found no names.
  // It also fails when one of the fields is no longer set in any template.
  EXPECT_EQ(fieldsSeen, kNameFields) << "the scan of the shipped templates found each kind of name";
}

TEST_F(ParticleEffectsContentTest, TheTemplateIsTheOneRegistryAndKeepsBloodUnderItsSwitch) {
  EXPECT_EQ(registry->GetComponents<ParticlesManager>().size(), 1u);
  EXPECT_EQ(world.GetService<ParticlesManager>(), registry->GetComponent<ParticlesManager>());

  ParticleElement* blood = ParticlesManager::Find(world, "Blood");
  ASSERT_NE(blood, nullptr);
  auto* manager = registry->GetComponent<ParticlesManager>();
  // The switch must reach the blood effect only, which is why the other three are looked at while
  // it is off.
  manager->BloodActive(false);
  EXPECT_FALSE(blood->gameObject().activeInHierarchy()) << "the blood switch hides blood";
  for (const char* other : {"dust", "wheeldust", "Crash"}) {
    EXPECT_TRUE(ParticlesManager::Find(world, other)->gameObject().activeInHierarchy()) << other << " stays with blood off";
  }
  manager->BloodActive(true);
  EXPECT_TRUE(blood->gameObject().activeInHierarchy());
}

TEST_F(ParticleEffectsContentTest, EachEffectShowsAtItsCallersStrengthsAndSettlesNearby) {
  // One frame passes before the first burst, so an effect that starts playing by itself is caught
  // by the check for zero below.
  world.Tick(1.0f / 60.0f);
  for (const Burst& burst : kBursts) {
    ParticleElement* effect = ParticlesManager::Find(world, burst.effect);
    ASSERT_NE(effect, nullptr) << burst.effect;
    EXPECT_EQ(Alive(*effect), 0) << burst.effect << " fires only when asked";
    const Vec3 at(40.0f, 5.0f, 0.0f);
    effect->Emit(at, 0.0f, burst.strength);
    EXPECT_GT(Alive(*effect), 0) << burst.effect << ": " << burst.what;

    // A burst reads as local to its hit and is gone well before the next run.
    float reach = 0.0f;
    // 180 frames of 1/60 s are the 3 s named in the message. The loop ends early once the last
    // particle is gone.
    for (int frame = 0; frame < 180 && Alive(*effect) > 0; ++frame) {
      for (ParticleSystem* system : Systems(*effect)) {
        for (int i = 0; i < system->particleCount(); ++i) {
          // Particle positions are turned into world space first, so the distance to the hit point
          // means the same for every layer.
          reach = std::max(reach, glm::length(system->WorldPosition(system->particles()[i]) - at));
        }
      }
      world.Tick(1.0f / 60.0f);
    }
    // This also clears the way for the next row, which may use the same effect and expects to find
    // it empty.
    EXPECT_EQ(Alive(*effect), 0) << burst.effect << " (" << burst.what << ") still shows after 3 s";
    EXPECT_LT(reach, 5.0f) << burst.effect << " (" << burst.what << ") flies across a third of the screen";
  }
}

TEST_F(ParticleEffectsContentTest, ThreeHardestBurstsAtOnceFitAndEveryLayerStandsOutFromTheSky) {
  for (const auto& [name, askedBy] : kCodeNames) {
    ParticleElement* effect = ParticlesManager::Find(world, name);
    ASSERT_NE(effect, nullptr) << name;
    // Ground dust fires at up to three contact points in one step.
    for (int i = 0; i < 3; ++i) effect->Emit(Vec3(0.0f), 0.0f, 1e6f);
    for (ParticleSystem* system : Systems(*effect)) {
      const std::string layer = name + std::string("/") + system->name();
      // The count must stay strictly below the capacity: a full buffer looks the same whether it
      // just fitted or lost particles. The strength of 1e6 is far above the highest in kBursts, 60
      // x 76 / 200 = 22.8.
      EXPECT_LT(system->particleCount(), system->capacity()) << layer << " drops particles of a hard hit";
      const Color& c = system->startColor;
      // Distance in RGB alone; alpha is checked separately. White is about 0.55 from the sky and
      // passes, while a pale blue of (0.7, 0.8, 0.9) is only about 0.19 away and fails.
      const float distance = glm::length(Vec3(c.r - kSky.r, c.g - kSky.g, c.b - kSky.b));
      EXPECT_GT(distance, 0.35f) << layer << " blends into the sky";
      EXPECT_GE(c.a, 0.5f) << layer << " is too faint to read";
    }
  }
}

}  // namespace
}  // namespace bf::test
