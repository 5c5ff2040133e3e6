/*
 * Gates advert impressions behind a two-step start: PreInit records whether its key passed, and
 * Init succeeds when its own key passes too. Each call overwrites the flag it sets, so a failed
 * repeat of Init stops tracking, while impressions already kept remain.
 */
#include "platform/remote/AttributionClient.h"

#include <algorithm>
#include <cctype>

namespace bf {

namespace {
constexpr std::size_t kAppKeyDigits = 16;
}

bool AttributionClient::IsValidAppKey(const std::string& appKey) {
  return appKey.size() == kAppKeyDigits &&
         std::all_of(appKey.begin(), appKey.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

void AttributionClient::PreInit(const std::string& appKey) { preInitialised_ = IsValidAppKey(appKey); }

void AttributionClient::Init(const std::string& appKey, const AttributionConfig& config) {
  // The key is judged first: a refused key gives 1 even without PreInit.
  const int code = !IsValidAppKey(appKey) ? kInvalidKey : !preInitialised_ ? kNotPreInitialised : kOk;
  initialised_ = code == kOk;
  if (config.onInitCompleted) config.onInitCompleted(code);
  if (!config.onAttribution) return;
  if (initialised_) {
    config.onAttribution(kOk, R"({"network":"organic","campaign":""})");
  } else {
    config.onAttribution(code, "");
  }
}

bool AttributionClient::TrackAdImpression(const AdImpressionRecord& record) {
  if (!initialised_) return false;
  impressions_.push_back(record);
  return true;
}

}  // namespace bf
