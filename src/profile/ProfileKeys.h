#pragma once
// The settings-store keys of the player profile. "Language" belongs to the
// language setting (localization/LanguageSetting.h), "Sound" and "Slow" to
// the player's switches (game/PlayerSwitches.h).
#include "game/PlayerSwitches.h"

namespace bf::keys {

inline constexpr char kNew[] = "New";
inline constexpr char kNewValue[] = "Choi Lan dau ne";
inline constexpr char kCoin[] = "Coin";
inline constexpr char kMapUnLock[] = "MapUnLock";
inline constexpr char kPropUnLock[] = "PropUnLock";
inline constexpr char kStickUnLock[] = "StickUnLock";
inline constexpr char kVehicleUnLock[] = "VehicleUnLock";
inline constexpr char kStickManCurrent[] = "StickManCurrent";
inline constexpr char kBestScore[] = "BestScore";
inline constexpr char kWatchVideoStickShop[] = "WatchVideoStickShop";
inline constexpr char kWatchVideoPropShop[] = "WatchVideoStickPropShop";
inline constexpr char kWatchVideoVehicleShop[] = "WatchVideoStickVehicleShop";
inline constexpr char kRate[] = "Rate";
inline constexpr char kMissionSaveName[] = "MissionSaveName";
inline constexpr char kMissionSaveEndCount[] = "MissionSaveEndCount";
inline constexpr char kMissionSaveCurrentCount[] = "MissionSaveCurrentCount";
inline constexpr char kOneTimeMission[] = "OneTimeMission";
inline constexpr char kCoinGetAfterCompleteMission[] = "CoinGetAfterCompleteMission";
inline constexpr char kPartBreakBoneMission[] = "PartBreakBoneMission";
inline constexpr char kDailyReward[] = "DailyReward";
inline constexpr char kDailyCount[] = "DailyCount";
inline constexpr char kCurrentDay[] = "CurrentDay";
inline constexpr char kDaillyIdGift[] = "DaillyIdGift";
// The full date of the last new-day check of the daily reward, at 00:00:00.
inline constexpr char kDailyCheckDate[] = "DailyCheckDate";

}  // namespace bf::keys
