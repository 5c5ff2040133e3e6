/*
 * Implements the profile side of Func on top of the settings store, together with its creation and
 * removal as a world service. Awake fills the catalogue arrays and then makes sure the store
 * carries its "New" marker. The accessors hold no copy of any value: each pairs a key with the
 * default used while that key is absent. Id lists pass through the two list helpers, and values
 * kept per item get a key built from a prefix and the id.
 */
#include "profile/Func.h"

#include "localization/LanguageSetting.h"
#include "localization/SystemLanguageName.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ListEncoding.h"
#include "profile/ProfileKeys.h"

namespace bf {

namespace {
// The constant exists for its initialiser, which registers the component by name and exposes
// _IsNoel as a settable field.
const bool kRegistered = ComponentRegistrar<Func>("Func").Field("_IsNoel", &Func::_IsNoel).Register();

// A float flag or switch holds +1 for true and -1 for false.
float FloatFlag(bool value) { return value ? 1.0f : -1.0f; }

// The fallback is encoded text, not a list, and takes the same parsing path as a stored value.
std::vector<int> ReadIdList(const char* key, const char* fallback) {
  return ParseIdList(Settings().GetString(key, fallback), key);
}

void WriteIdList(const char* key, const std::vector<int>& ids) {
  // An empty list would read back as one damaged piece; nothing unlocks by removal.
  if (ids.empty()) {
    log::Error("profile: refusing to store an empty list under '{}'", key);
    return;
  }
  Settings().SetString(key, JoinWithDash(ids));
}

// The id follows the prefix with no separator, so id 12 gives the prefix ending in "12".
std::string KeyWithId(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace

void Func::Awake() {
  world().ProvideService<Func>(this);
  PoseStick = _JsonData("Data/Pose");
  MapData = _JsonData("Data/Map");
  PropData = _JsonData("Data/Props");
  StickManShop = _JsonData("Data/StickShop");
  VehicleShop = _JsonData("Data/VehicleShop");
  // This touches the store alone, so the arrays loaded above are unaffected. If FirstLaunchCheck
  // ran earlier, the marker is already there and the call returns at once.
  FirstTimePlay();
}

void Func::OnDestroy() { world().WithdrawService<Func>(this); }

// Static and built on the store only, so it can run before a Func exists. Repeated calls are
// harmless, because each path that gets past the first test ends with the marker written.
void Func::FirstTimePlay() {
  SettingsStore& store = Settings();
  // Only the presence of the key counts; its value is not looked at.
  if (store.HasKey(keys::kNew)) return;
  // A save with keys but no marker is more likely damaged than new: keep a copy
  // before wiping, and keep the keys if no copy can be made.
  if (const int existing = store.KeyCount(); existing > 0) {
    const std::optional<std::string> copy = store.KeepCopy("before-reset");
    // No value means the copy failed. An empty string is not a failure: the reset goes ahead and
    // the log line just leaves out the name.
    if (!copy) {
      log::Error("profile: the save has {} keys but no \"New\" key, and no copy of it could be kept; keeping them",
                 existing);
      // Writing the marker here makes later launches return at the first test, so the kept keys
      // are not considered for a wipe again. The language is left as it was.
      store.SetString(keys::kNew, keys::kNewValue);
      return;
    }
    log::Warn("profile: the save has no \"New\" key; the first-launch reset removes its {} keys{}", existing,
              copy->empty() ? std::string() : " (copy kept as " + *copy + ")");
  }
  // The wipe has to come before the marker is written. In the other order it would remove the
  // marker too, and the next launch would reset the profile again.
  store.DeleteAll();
  store.SetString(keys::kNew, keys::kNewValue);
  std::string_view language = SystemLanguageName(Device::Language());
  // With no name for the device's language the key stays unset, rather than holding an empty
  // string.
  if (!language.empty()) store.SetString(kLanguageKey, std::string(language));
}

float Func::Coin() const { return Settings().GetFloat(keys::kCoin, 0.0f); }
void Func::SetCoin(float value) { Settings().SetFloat(keys::kCoin, value); }

// The fallbacks match the first id of each kind: 1 for maps and stick men, 0 for props and
// vehicles. A new player therefore owns one item of each. Reading does not store the fallback.
std::vector<int> Func::MapUnLock() const { return ReadIdList(keys::kMapUnLock, "1"); }
void Func::SetMapUnLock(const std::vector<int>& ids) { WriteIdList(keys::kMapUnLock, ids); }
std::vector<int> Func::PropUnLock() const { return ReadIdList(keys::kPropUnLock, "0"); }
void Func::SetPropUnLock(const std::vector<int>& ids) { WriteIdList(keys::kPropUnLock, ids); }
std::vector<int> Func::StickUnLock() const { return ReadIdList(keys::kStickUnLock, "1"); }
void Func::SetStickUnLock(const std::vector<int>& ids) { WriteIdList(keys::kStickUnLock, ids); }
std::vector<int> Func::VehicleUnLock() const { return ReadIdList(keys::kVehicleUnLock, "0"); }
void Func::SetVehicleUnLock(const std::vector<int>& ids) { WriteIdList(keys::kVehicleUnLock, ids); }

// The default is the same stick man that the unlock list falls back to, so the initial choice is
// an owned one.
float Func::StickManCurrent() const { return Settings().GetFloat(keys::kStickManCurrent, 1.0f); }
void Func::SetStickManCurrent(float id) { Settings().SetFloat(keys::kStickManCurrent, id); }
float Func::Sound() const { return Settings().GetFloat(keys::kSound, 1.0f); }
void Func::SetSound(float value) { Settings().SetFloat(keys::kSound, value); }
float Func::Slow() const { return Settings().GetFloat(keys::kSlow, 1.0f); }
void Func::SetSlow(float value) { Settings().SetFloat(keys::kSlow, value); }
// Only exactly +1 counts as rated; a missing key reads as -1 and so gives false.
bool Func::IsRate() const { return Settings().GetFloat(keys::kRate, -1.0f) == 1.0f; }
void Func::SetIsRate(bool rated) { Settings().SetFloat(keys::kRate, FloatFlag(rated)); }

float Func::MissionSaveCurrentCount() const { return Settings().GetFloat(keys::kMissionSaveCurrentCount, 0.0f); }
void Func::SetMissionSaveCurrentCount(float value) { Settings().SetFloat(keys::kMissionSaveCurrentCount, value); }
float Func::MissionSaveEndCount() const { return Settings().GetFloat(keys::kMissionSaveEndCount, 0.0f); }
void Func::SetMissionSaveEndCount(float value) { Settings().SetFloat(keys::kMissionSaveEndCount, value); }
std::string Func::MissionSaveName() const { return Settings().GetString(keys::kMissionSaveName, ""); }
void Func::SetMissionSaveName(const std::string& name) { Settings().SetString(keys::kMissionSaveName, name); }
// The default of -1 lets a caller tell a value never stored from a stored 0.
int Func::OneTimeMission() const { return Settings().GetInt(keys::kOneTimeMission, -1); }
void Func::SetOneTimeMission(int value) { Settings().SetInt(keys::kOneTimeMission, value); }
int Func::CoinGetAfterCompleteMission() const { return Settings().GetInt(keys::kCoinGetAfterCompleteMission, 10); }
void Func::SetCoinGetAfterCompleteMission(int value) {
  Settings().SetInt(keys::kCoinGetAfterCompleteMission, value);
}
std::string Func::PartBreakBoneMission() const { return Settings().GetString(keys::kPartBreakBoneMission, ""); }
void Func::SetPartBreakBoneMission(const std::string& part) {
  Settings().SetString(keys::kPartBreakBoneMission, part);
}

std::vector<std::string> Func::DailyReward() const { return SplitOnDash(Settings().GetString(keys::kDailyReward, "")); }
// The plan is stored as one dash-joined string and split on dashes when read, so a piece must not
// contain a dash itself.
void Func::SetDailyReward(const std::vector<std::string>& plan) {
  Settings().SetString(keys::kDailyReward, JoinWithDash(plan));
}
void Func::DeleteDailyReward() { Settings().DeleteKey(keys::kDailyReward); }
int Func::DailyCount() const { return Settings().GetInt(keys::kDailyCount, 0); }
void Func::SetDailyCount(int value) { Settings().SetInt(keys::kDailyCount, value); }
int Func::CurrentDay() const { return Settings().GetInt(keys::kCurrentDay, 0); }
void Func::SetCurrentDay(int value) { Settings().SetInt(keys::kCurrentDay, value); }
int Func::DaillyIdGift() const { return Settings().GetInt(keys::kDaillyIdGift, 0); }
void Func::SetDaillyIdGift(int id) { Settings().SetInt(keys::kDaillyIdGift, id); }
std::string Func::DailyCheckDate() const { return Settings().GetString(keys::kDailyCheckDate, ""); }
void Func::SetDailyCheckDate(const std::string& date) { Settings().SetString(keys::kDailyCheckDate, date); }
// The language goes through the localization helpers instead of a key from ProfileKeys.
std::string Func::Language() const { return StoredLanguage(); }
void Func::SetLanguage(const std::string& language) { StoreLanguage(language); }

// Overwrites whatever is stored, even with a lower score, so the caller compares with GetBestScore
// first. A map never scored reads 0, the same as a stored score of 0.
void Func::SetBestScore(int ID, int score) { Settings().SetInt(KeyWithId(keys::kBestScore, ID), score); }
int Func::GetBestScore(int ID) const { return Settings().GetInt(KeyWithId(keys::kBestScore, ID), 0); }
void Func::SetWatchVideoStickShop(int ID, int index) {
  Settings().SetInt(KeyWithId(keys::kWatchVideoStickShop, ID), index);
}
// An id that was never stored reads 0, as in the other two shops.
int Func::GetWatchVideoStickShop(int ID) const {
  return Settings().GetInt(KeyWithId(keys::kWatchVideoStickShop, ID), 0);
}
void Func::SetWatchVideoPropShop(int ID, int index) {
  Settings().SetInt(KeyWithId(keys::kWatchVideoPropShop, ID), index);
}
int Func::GetWatchVideoPropShop(int ID) const { return Settings().GetInt(KeyWithId(keys::kWatchVideoPropShop, ID), 0); }
void Func::SetWatchVideoVehicleShop(int ID, int index) {
  Settings().SetInt(KeyWithId(keys::kWatchVideoVehicleShop, ID), index);
}
int Func::GetWatchVideoVehicleShop(int ID) const {
  return Settings().GetInt(KeyWithId(keys::kWatchVideoVehicleShop, ID), 0);
}

}  // namespace bf
