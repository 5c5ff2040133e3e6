/*
 * Maps the switches to floats in the shared Settings() store; exact comparison works because -1
 * has an exact float form.
 */
#include "game/PlayerSwitches.h"

#include "platform/settings/SettingsStore.h"

namespace bf {

namespace {
constexpr float kOn = 1.0f;
constexpr float kOff = -1.0f;

bool SwitchedOn(const char* key) { return Settings().GetFloat(key, kOn) != kOff; }
}  // namespace

bool SoundEnabled() { return SwitchedOn(keys::kSound); }
bool SlowEnabled() { return SwitchedOn(keys::kSlow); }
void SetSlowEnabled(bool enabled) { Settings().SetFloat(keys::kSlow, enabled ? kOn : kOff); }

}  // namespace bf
