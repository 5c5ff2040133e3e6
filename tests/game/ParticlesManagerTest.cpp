/*
 * Builds small registries of particle effects in a World and checks how effects are found by name,
 * scaled by strength, hidden and stopped. Registry() assembles the tree under an inactive root,
 * adds the ParticlesManager last and then wakes the root. The tests look effects up through
 * ParticlesManager::Find, passing the world to search, and drive the returned elements directly.
 * Results are read from the element's own fields and from the ParticleSystem beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ParticleElement.h"
#include "game/ParticlesManager.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"

namespace bf::test {
namespace {

class ParticlesManagerTest : public ::testing::Test {
 protected:
  // A registry with effects named as given; the first child holds the blood effects.
  GameObject* Registry(std::initializer_list<const char*> bloodNames, std::initializer_list<const char*> others) {
    GameObject* root = world.CreateGameObject("Particles");
    root->SetActive(false);  // assembled first, woken once complete
    // Has to be created before the other effects: BloodActive works on child 0 of the root, so the
    // blood group must be the first child, even when it stays empty.
    GameObject* blood = world.CreateGameObject("BloodEffects", &root->transform());
    for (const char* n : bloodNames) Effect(n, blood);
    for (const char* n : others) Effect(n, root);
    root->AddComponent<ParticlesManager>();
    root->SetActive(true);
    return root;
  }
  // Gives each effect the same base values, from which the expected numbers are worked out:
  // lifetime 2, speed 3 to 5, size 0.5. The limit of 200 particles lies above the largest burst
  // expected here, 50, so it does not cut a count short.
  void Effect(const char* effectName, GameObject* parent) {
    GameObject* node = world.CreateGameObject(effectName, &parent->transform());
    auto* system = node->AddComponent<ParticleSystem>();
    system->startLifetime = 2.0f;
    system->startSpeed = FloatRange(3.0f, 5.0f);
    system->startSize = 0.5f;
    system->maxParticles = 200;
    node->AddComponent<ParticleElement>();
  }

  World world;
};

TEST_F(ParticlesManagerTest, BurstSizeAndValuesScaleWithClampedStrength) {
  Registry({"Blood"}, {"dust"});
  ParticleElement* blood = ParticlesManager::Find(world, "Blood");
  ASSERT_NE(blood, nullptr);
  // scale is the strength after clamping, and count is ten times that, rounded. Strength 9 is
  // clamped to 5 and so gives 50 particles. A negative strength and NaN both end at zero instead
  // of passing into the particle values.
  struct Case {
    float strength;
    int count;
    float scale;
  };
  const Case cases[] = {
      {0.26f, 3, 0.26f},  // 2.6 rounds up
      {0.25f, 2, 0.25f},  // 2.5 rounds to even
      {1.0f, 10, 1.0f},
      {9.0f, 50, 5.0f},  // clamped to the largest strength
      {-2.0f, 0, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
  };
  auto* system = blood->GetComponent<ParticleSystem>();
  for (const Case& c : cases) {
    // Drops the particles of the case before, so that particleCount() below counts this burst
    // alone.
    system->Clear();
    blood->Emit(Vec3(1, 2, 0), 30.0f, c.strength);
    EXPECT_EQ(blood->_count, c.count) << "strength " << c.strength;
    EXPECT_EQ(system->particleCount(), c.count) << "strength " << c.strength;
    EXPECT_FLOAT_EQ(blood->_lifeTime, 2.0f * c.scale);
    // _speed is the middle of the range, (3 + 5) / 2 = 4, times the scale. The cases run on one
    // element, so each Emit must scale the base values and not what the previous call left behind.
    EXPECT_FLOAT_EQ(blood->_speed, 4.0f * c.scale);
    EXPECT_FLOAT_EQ(system->startSpeed.max, 5.0f * c.scale) << "a range scales as a whole";
    EXPECT_FLOAT_EQ(blood->_size, 0.5f * c.scale);
  }
  const Vec3 at = blood->transform().position();
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_FLOAT_EQ(at.y, 2.0f);
  EXPECT_NEAR(blood->transform().eulerAngles().z, 30.0f, 1e-3f);
}

// With _affectCount and _affectSize off, the base burst of 10 and the base size 0.5 stand. The
// lifetime is still scaled, 2 * 0.5 = 1, which shows that the flags work separately.
TEST_F(ParticlesManagerTest, StrengthLeavesAloneWhatTheEffectDoesNotScale) {
  Registry({"Blood"}, {});
  ParticleElement* blood = ParticlesManager::Find(world, "blood");
  blood->_affectCount = false;
  blood->_affectSize = false;
  blood->Emit(Vec3(0), 0.0f, 0.5f);
  EXPECT_EQ(blood->_count, 10);
  EXPECT_FLOAT_EQ(blood->_size, 0.5f);
  EXPECT_FLOAT_EQ(blood->_lifeTime, 1.0f);
}

TEST_F(ParticlesManagerTest, LookupIgnoresCaseAndMissingNamesGiveNone) {
  Registry({"Blood", "Tear Blood"}, {"dust", "Crash"});
  EXPECT_NE(ParticlesManager::Find(world, "BLOOD"), nullptr);
  // Compares pointers: both spellings must lead to the same element, not just to some element.
  EXPECT_EQ(ParticlesManager::Find(world, "tear blood"), ParticlesManager::Find(world, "Tear Blood"));
  EXPECT_NE(ParticlesManager::Find(world, "crash"), nullptr);
  EXPECT_EQ(ParticlesManager::Find(world, "smoke"), nullptr);
}

TEST_F(ParticlesManagerTest, EffectsDoNotFireOnTheirOwn) {
  Registry({"Blood"}, {});
  // Runs one frame, so that start-up code has had its turn before the count is read.
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(ParticlesManager::Find(world, "Blood")->GetComponent<ParticleSystem>()->particleCount(), 0);
}

TEST_F(ParticlesManagerTest, ANewerRegistryTakesOverAndLeavingTakesItsEffectsAlong) {
  Registry({"Blood"}, {});
  GameObject* newer = Registry({}, {"dust"});
  // Both registries are alive at this point. The newest one is the service, and a lookup does not
  // fall back to the older one, so "Blood" is not found although its object still exists.
  EXPECT_EQ(world.GetService<ParticlesManager>(), newer->GetComponent<ParticlesManager>());
  EXPECT_EQ(ParticlesManager::Find(world, "Blood"), nullptr);
  EXPECT_NE(ParticlesManager::Find(world, "dust"), nullptr);
  world.Destroy(newer);
  // Runs a frame after Destroy, so that the removal has been carried out before the lookup.
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(ParticlesManager::Find(world, "dust"), nullptr) << "no effect of a destroyed registry is handed out";
}

TEST_F(ParticlesManagerTest, EachWorldFindsOnlyItsOwnEffects) {
  Registry({"Blood"}, {});
  // Both worlds live side by side, so a registry shared between them would make one of the lookups
  // below answer with the other world's effect.
  World other;
  EXPECT_EQ(ParticlesManager::Find(other, "Blood"), nullptr);
  GameObject* root = other.CreateGameObject("Particles");
  GameObject* dust = other.CreateGameObject("dust", &root->transform());
  dust->AddComponent<ParticleSystem>();
  dust->AddComponent<ParticleElement>();
  root->AddComponent<ParticlesManager>();
  EXPECT_NE(ParticlesManager::Find(other, "dust"), nullptr);
  EXPECT_EQ(ParticlesManager::Find(world, "dust"), nullptr);
  EXPECT_NE(ParticlesManager::Find(world, "Blood"), nullptr) << "a registry made in another world takes nothing over";
}

TEST_F(ParticlesManagerTest, BloodActiveShowsAndHidesTheFirstChild) {
  GameObject* root = Registry({"Blood"}, {"dust"});
  auto* registry = root->GetComponent<ParticlesManager>();
  registry->BloodActive(false);
  EXPECT_FALSE(root->transform().GetChild(0)->gameObject().activeSelf());
  // dust is a sibling of the blood group, so hiding the group must leave it active.
  EXPECT_TRUE(ParticlesManager::Find(world, "dust")->gameObject().activeInHierarchy());
  registry->BloodActive(true);
  EXPECT_TRUE(root->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(ParticlesManagerTest, StopAllEffectStopsEverySystem) {
  Registry({"Blood"}, {"dust"});
  // The two effects sit at different depths, Blood inside the group and dust directly under the
  // root, so StopAllEffect has to reach nested effects as well.
  for (const char* n : {"Blood", "dust"}) ParticlesManager::Find(world, n)->GetComponent<ParticleSystem>()->Play();
  world.GetService<ParticlesManager>()->StopAllEffect();
  for (const char* n : {"Blood", "dust"}) EXPECT_FALSE(ParticlesManager::Find(world, n)->GetComponent<ParticleSystem>()->isEmitting());
}

}  // namespace
}  // namespace bf::test
