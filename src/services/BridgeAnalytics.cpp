// The analytics operations of the services bridge.
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"
#include "services/AnalyticsManager.h"
#include "services/BridgeController.h"
#include "services/BridgeKeys.h"
#include "services/RemoteAdSettings.h"
#include "services/RemoteConfigSource.h"

namespace bf {

namespace {

// A flag key per level: the first start (or win) of a level is told apart from every later one.
bool FirstTime(SettingsStore& store, const char* prefix, int level) {
  // The level number is part of the key, so each level has its own flag: prefix plus 7 for level
  // 7. Prefixes must differ between uses, or a win would count as a start.
  const std::string key = prefix + std::to_string(level);
  if (store.GetInt(key, 0) != 0) return false;
  // The flag is stored as part of the question, so asking is not free of effect: a second call for
  // the same prefix and level answers false, in later launches too once the store is saved.
  store.SetInt(key, 1);
  return true;
}

}  // namespace

// The LogEvent overloads, LogAdsEvent and SetUserProperty all go through Analytics(), which adds
// the wrapper component if there is none yet, so they need no null check.
void BridgeController::LogEvent(const std::string& eventName) { Analytics().LogGameEvent(eventName); }

void BridgeController::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
  Analytics().LogGameEvent(eventName, paramName, paramValue);
}

void BridgeController::LogEvent(const std::string& eventName, std::vector<AnalyticsParameter> parameters) {
  Analytics().LogGameEvent(eventName, std::move(parameters));
}

void BridgeController::LogAdsEvent(AdsEvent eventType, const std::string& placement, const std::string& errorMsg) {
  Analytics().LogAdsEvent(eventType, placement, errorMsg);
}

void BridgeController::SetUserProperty(const std::string& name, const std::string& value) {
  Analytics().SetUserProperty(name, value);
}

// The property names in this group are what the analytics side receives; changing one starts a new
// property instead of renaming the old one.
void BridgeController::SetPropertyRetendDay(const std::string& value) { SetUserProperty("retent_type", value); }
void BridgeController::SetPropertyDayPlayed(const std::string& value) { SetUserProperty("days_playing", value); }
void BridgeController::SetPropertyLevel(const std::string& value) { SetUserProperty("level_reach", value); }
void BridgeController::SetPropertyAppVersion() { SetUserProperty("app_version", std::string(Device::AppVersion())); }
void BridgeController::SetPropertyCoinSpend(const std::string& value) { SetUserProperty("total_spent", value); }
void BridgeController::SetPropertyCoinEarn(const std::string& value) { SetUserProperty("total_earn", value); }

// Sends two events per start. The first start of level 7 sends start_level with level 7 and then
// level_start_007; the next one sends start_level again and then level_retry_007. The padding is a
// minimum width, so level 1234 is written in full.
void BridgeController::LogLevelStartWithParameter(int level) {
  LogEvent("start_level", {{"level", std::int64_t{level}}});
  const bool first = FirstTime(Store(), keys::kPlayLevel, level);
  LogEvent(fmt::format("{}{:03}", first ? "level_start_" : "level_retry_", level));
}

// Same scheme for maps, with flags under their own prefix and four digits: map 12 gives
// map_start_0012 first and map_retry_0012 afterwards.
void BridgeController::LogLevelStartWithParameterGame2(int level) {
  LogEvent("start_map", {{"map", std::int64_t{level}}});
  const bool first = FirstTime(Store(), keys::kPlayMap, level);
  LogEvent(fmt::format("{}{:04}", first ? "map_start_" : "map_retry_", level));
}

void BridgeController::LogLevelCompleteWithParameter(int level) {
  LogEvent("win_level", {{"level", std::int64_t{level}}});
  // A repeated win still sends win_level above, but no second level_complete event. Level 7 sends
  // level_complete_007 once.
  if (FirstTime(Store(), keys::kWinLevel, level)) LogEvent(fmt::format("level_complete_{:03}", level));
}

void BridgeController::LogLevelFailWithParameter(int level) {
  LogEvent("lose_level", {{"level", std::int64_t{level}}});
}

// The amount is sent as given, without a sign change; the event name tells spending from earning.
// Spending 50 sends value 50 under spend_virtual_currency.
void BridgeController::LogSpendCurrency(const std::string& typeCurrency, int amountSpend, const std::string& itemName) {
  LogEvent("spend_virtual_currency", {{"virtual_currency_name", typeCurrency},
                                      {"value", std::int64_t{amountSpend}},
                                      {"item_name", itemName}});
}

void BridgeController::LogEarnCurrency(const std::string& typeCurrency, int amountEarn, const std::string& source) {
  LogEvent("earn_virtual_currency",
           {{"virtual_currency_name", typeCurrency}, {"value", std::int64_t{amountEarn}}, {"source", source}});
}

std::vector<std::string> BridgeController::SentEvents() const {
  std::vector<std::string> lines;
  // Reads the service's records and not a list of the bridge's own, so events that reached the
  // service by another way are listed too.
  for (const AnalyticsRecord& record : AnalyticsService::Of(world()).records()) lines.push_back(record.Summary());
  return lines;
}

void BridgeController::GetData(const std::string& platform) {
  const RemoteConfigSource* remote = world().GetService<RemoteConfigSource>();
  // Without a remote configuration the store is left untouched, so the getters such as CanShowAds
  // go on with the stored values or their defaults. They read the store on every call, so new
  // values written below count from the next call.
  if (remote == nullptr) {
    log::Warn("services: no remote configuration to read the advert settings from; they stay as stored");
    return;
  }
  RemoteAdSettings::GetData(*remote, platform, Store());
}

}  // namespace bf
