#pragma once
// The player profile and the content catalogue, one object in the game scene,
// found as its world's Func service while it lives.
//
// Profile: thin accessors over the settings store; every read goes to the
// store and every write is stored at once. Catalogue: the five read-only
// JSON arrays of maps, props, stick men, vehicles and poses, loaded when the
// object is created.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bf {

class Func : public Component {
 public:
  // Offers itself as its world's profile, loads the catalogue, then runs the first-launch check.
  void Awake() override;
  void OnDestroy() override;

  // First launch (no "New" key): wipes the whole store, writes "New" and, for
  // a device in English, Spanish or Russian, that language. Keys found then
  // are copied aside with the file first ("settings.db.before-reset-<UTC time>").
  static void FirstTimePlay();

  // Profile.
  float Coin() const;
  void SetCoin(float value);
  // Unlock lists: a fresh list on every read; add to it and pass it back.
  std::vector<int> MapUnLock() const;
  void SetMapUnLock(const std::vector<int>& ids);
  std::vector<int> PropUnLock() const;
  void SetPropUnLock(const std::vector<int>& ids);
  std::vector<int> StickUnLock() const;
  void SetStickUnLock(const std::vector<int>& ids);
  std::vector<int> VehicleUnLock() const;
  void SetVehicleUnLock(const std::vector<int>& ids);
  float StickManCurrent() const;
  void SetStickManCurrent(float id);
  float Sound() const;  // +1 on, -1 off
  void SetSound(float value);
  float Slow() const;  // +1 on, -1 off
  void SetSlow(float value);
  bool IsRate() const;
  void SetIsRate(bool rated);
  float MissionSaveCurrentCount() const;
  void SetMissionSaveCurrentCount(float value);
  float MissionSaveEndCount() const;
  void SetMissionSaveEndCount(float value);
  std::string MissionSaveName() const;
  void SetMissionSaveName(const std::string& name);
  int OneTimeMission() const;
  void SetOneTimeMission(int value);
  int CoinGetAfterCompleteMission() const;
  void SetCoinGetAfterCompleteMission(int value);
  std::string PartBreakBoneMission() const;
  void SetPartBreakBoneMission(const std::string& part);
  std::vector<std::string> DailyReward() const;
  void SetDailyReward(const std::vector<std::string>& plan);
  void DeleteDailyReward();
  int DailyCount() const;
  void SetDailyCount(int value);
  int CurrentDay() const;
  void SetCurrentDay(int value);
  int DaillyIdGift() const;
  void SetDaillyIdGift(int id);
  // The date of the last new-day check as stored text; "" before the first.
  std::string DailyCheckDate() const;
  void SetDailyCheckDate(const std::string& date);
  std::string Language() const;
  void SetLanguage(const std::string& language);

  void SetBestScore(int ID, int score);
  int GetBestScore(int ID) const;
  void SetWatchVideoStickShop(int ID, int index);
  int GetWatchVideoStickShop(int ID) const;
  void SetWatchVideoPropShop(int ID, int index);
  int GetWatchVideoPropShop(int ID) const;
  void SetWatchVideoVehicleShop(int ID, int index);
  int GetWatchVideoVehicleShop(int ID) const;

  // Catalogue. A field is null when its file is missing or not a JSON array.
  nlohmann::json _JsonData(const std::string& namePatch) const;
  const nlohmann::json* NodeMap(int ID) const;
  const nlohmann::json* NodeProp(int ID) const;
  const nlohmann::json* NodeStickShop(int ID) const;
  const nlohmann::json* NodeVehicleShop(int ID) const;
  int _AllMapCount() const;
  int _AllPropCount() const;
  int _AllStickShopCount() const;
  int _AllVehicleCount() const;
  // The poses of the vehicle named `namePose`, in pose-arrow order. A name
  // with no entry gives the list of the last name that had one (empty, with
  // a log line, when no name has matched yet).
  std::vector<std::string> StringNamePose(const std::string& namePose);

  bool _IsNoel = false;  // the seasonal event runs whatever the date

  nlohmann::json PoseStick;
  nlohmann::json MapData;
  nlohmann::json PropData;
  nlohmann::json StickManShop;
  nlohmann::json VehicleShop;
  nlohmann::json nodeName;  // pose entry of the last successful StringNamePose
};

}  // namespace bf
