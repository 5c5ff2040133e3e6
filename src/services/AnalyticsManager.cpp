/*
 * Turns advert events into named analytics events and passes game events and user properties on to
 * the world's AnalyticsService. LogAdsEvent takes its name from a table built once in the
 * constructor and drops values that have no entry; the LogGameEvent overloads send the caller's
 * name unchanged. No event is kept here, and the service is looked up on each call. GetConfigData
 * stands apart: it reads a text value from the remote configuration.
 */
#include "services/AnalyticsManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "services/RemoteConfigSource.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<AnalyticsManager>("AnalyticsManager").Register();
}  // namespace

// The prefixes are not uniform (ads_reward_, ad_inter_, ad_admob_inter_, ad_aoa_), so a name
// cannot be worked out from its enumerator. A new AdsEvent needs its own row here, or LogAdsEvent
// will log it and send nothing.
AnalyticsManager::AnalyticsManager()
    : adsEventNames_{
          {AdsEvent::RewardLoad, "ads_reward_load"},
          {AdsEvent::RewardClick, "ads_reward_click"},
          {AdsEvent::RewardShow, "ads_reward_show"},
          {AdsEvent::RewardFail, "ads_reward_fail"},
          {AdsEvent::RewardComplete, "ads_reward_complete"},
          {AdsEvent::InterFail, "ad_inter_fail"},
          {AdsEvent::InterImpression, "ad_inter_impression"},
          {AdsEvent::InterLoad, "ad_inter_load"},
          {AdsEvent::InterShow, "ad_inter_show"},
          {AdsEvent::InterClick, "ad_inter_click"},
          {AdsEvent::InterAdmobFail, "ad_admob_inter_fail"},
          {AdsEvent::InterAdmobLoad, "ad_admob_inter_load"},
          {AdsEvent::InterAdmobShow, "ad_admob_inter_show"},
          {AdsEvent::InterAdmobClick, "ad_admob_inter_click"},
          {AdsEvent::AoaLoad, "ad_aoa_load"},
          {AdsEvent::AoaFail, "ad_aoa_fail"},
          {AdsEvent::AoaShow, "ad_aoa_show"},
      } {}

AnalyticsService& AnalyticsManager::Service() const { return AnalyticsService::Of(world()); }

std::optional<std::string> AnalyticsManager::EventName(AdsEvent eventType) const {
  // Uses find because the method is const and operator[] would insert an empty name for an unknown
  // value.
  const auto it = adsEventNames_.find(eventType);
  if (it == adsEventNames_.end()) return std::nullopt;
  return it->second;
}

void AnalyticsManager::LogAdsEvent(AdsEvent eventType, const std::string& placement, const std::string& errorMsg) {
  const std::optional<std::string> name = EventName(eventType);
  if (!name) {
    log::Debug("gg No such event type {}", static_cast<int>(eventType));
    return;
  }
  // Empty texts are left out instead of being sent as blank parameters. RewardFail with no
  // placement and the message "timeout" goes out as ads_reward_fail with errormsg alone.
  std::vector<AnalyticsParameter> parameters;
  if (!placement.empty()) parameters.push_back({"placement", placement});
  if (!errorMsg.empty()) parameters.push_back({"errormsg", errorMsg});
  Service().LogEvent(*name, std::move(parameters));
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  log::Debug("{}: {}", name, value);
  Service().SetUserProperty(name, value);
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) {
  log::Debug("{}", eventName);
  Service().LogEvent(eventName);
}

void AnalyticsManager::LogGameEvent(const std::string& eventName, const std::string& paramName,
                                    const std::string& paramValue) {
  Service().LogEvent(eventName, {{paramName, paramValue}});
}

void AnalyticsManager::LogGameEvent(const std::string& eventName, std::vector<AnalyticsParameter> parameters) {
  std::string names;
  // Joins the names with a separator before all but the first, so level and source become "level,
  // source". This must come before the move below, which gives the parameters away.
  for (const AnalyticsParameter& p : parameters) names += (names.empty() ? "" : ", ") + p.name;
  log::Debug("{} ({})", eventName, names);
  Service().LogEvent(eventName, std::move(parameters));
}

std::string AnalyticsManager::GetConfigData(const std::string& cfgName) const {
  const RemoteConfigSource* remote = world().GetService<RemoteConfigSource>();
  // A caller cannot tell a missing remote configuration from a value that is itself empty, as both
  // come back as "".
  return remote ? remote->GetString(cfgName) : std::string();
}

}  // namespace bf
