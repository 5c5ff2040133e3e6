#pragma once
// The bridge's analytics wrapper: names the advert events and hands events
// and user properties to the analytics service (platform/analytics), which
// writes them to analytics.jsonl. It sits on the bridge's object. Debug log
// lines name events and parameters but not parameter values, which may carry
// ad unit ids; the values are in the analytics file.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Component.h"
#include "services/AdsEvent.h"

namespace bf {

class AnalyticsManager : public Component {
 public:
  AnalyticsManager();

  // Sends the event's name with "placement" and "errormsg" when they are not
  // empty; a value with no name is logged and sends nothing.
  void LogAdsEvent(AdsEvent eventType, const std::string& placement, const std::string& errorMsg);
  void SetUserProperty(const std::string& name, const std::string& value);
  void LogGameEvent(const std::string& eventName);
  void LogGameEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogGameEvent(const std::string& eventName, std::vector<AnalyticsParameter> parameters);
  // The remote configuration's value of that key as text; "" without remote configuration.
  std::string GetConfigData(const std::string& cfgName) const;

  // The analytics name of an advert event; none for a value outside the enumeration.
  std::optional<std::string> EventName(AdsEvent eventType) const;

 private:
  AnalyticsService& Service() const;
  std::map<AdsEvent, std::string> adsEventNames_;
};

}  // namespace bf
