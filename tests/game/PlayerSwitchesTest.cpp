/*
 * Checks the sound and slow-motion switches, kept as floats in the store that Settings() returns
 * while a World exists: of the values tried, only -1 means off, and a missing key means on.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/PlayerSwitches.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace bf {
namespace {

TEST(PlayerSwitches, OnlyAStoredMinusOneSwitchesOff) {
  struct Case {
    std::optional<float> stored;  // none: the key is absent
    bool on;
  };
  const Case cases[] = {{std::nullopt, true}, {1.0f, true}, {-1.0f, false}, {0.0f, true}, {-0.5f, true}};
  for (const Case& c : cases) {
    for (const char* key : {keys::kSound, keys::kSlow}) {
      // A new world for each row and key, so that no value written earlier is read back.
      World world;
      if (c.stored) Settings().SetFloat(key, *c.stored);
      // Compares addresses, not text, which is enough because key was copied from this same
      // constant.
      const bool on = key == keys::kSound ? SoundEnabled() : SlowEnabled();
      EXPECT_EQ(on, c.on) << key << " stored as " << (c.stored ? std::to_string(*c.stored) : "absent");
    }
  }
}

TEST(PlayerSwitches, SlowMotionIsStoredAsAFloatSwitch) {
  World world;
  SetSlowEnabled(false);
  EXPECT_EQ(Settings().GetFloat(keys::kSlow), -1.0f);
  EXPECT_FALSE(SlowEnabled());
  SetSlowEnabled(true);
  EXPECT_EQ(Settings().GetFloat(keys::kSlow), 1.0f);
  EXPECT_TRUE(SoundEnabled()) << "the sound switch is a key of its own";
}

}  // namespace
}  // namespace bf
