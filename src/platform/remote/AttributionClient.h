#pragma once
// The desktop's stand-in for the install-attribution service: a desktop
// install has no advert it came from, so every install is organic. It checks
// the application key the way the service would (16 hexadecimal digits) and
// answers both callbacks at once, on the caller's (main) thread. Paid advert
// impressions are kept in memory once it has started; before that, or with a
// refused key, they are dropped as the service would drop them.
#include <functional>
#include <string>
#include <vector>

namespace bf {

// One paid impression, in the attribution service's field order.
struct AdImpressionRecord {
  std::string adPlatform;
  std::string mediationPlatform;
  std::string adAppId;  // none for this network
  std::string adId;     // the ad unit id
  int adType = 0;       // 1 rewarded, 2 app-open, 3 interstitial, 5 banner, 6 native, 10 medium rectangle, 0 other
  double ecpm = 0.0;    // revenue x 1000
  std::string currency;
  bool rendered = true;
};

struct AttributionConfig {
  bool logging = true;
  bool debugMode = false;
  bool gdprArea = false;
  bool adPersonalization = false;
  bool adUserData = false;
  bool report2G = false;
  bool coppa = false;
  bool kidsApp = false;
  bool delayDeepLink = false;
  int trackingAuthorizationWaitSeconds = 0;
  std::string socialNetworkAppId;
  // code 0 with the attribution as JSON text, or an error code and no data.
  std::function<void(int code, const std::string& data)> onAttribution;
  std::function<void(int code)> onInitCompleted;
};

class AttributionClient {
 public:
  static constexpr int kOk = 0;
  static constexpr int kInvalidKey = 1;
  static constexpr int kNotPreInitialised = 2;

  static bool IsValidAppKey(const std::string& appKey);
  void PreInit(const std::string& appKey);
  void Init(const std::string& appKey, const AttributionConfig& config);
  bool initialised() const { return initialised_; }
  // False (and nothing kept) until the service has started.
  bool TrackAdImpression(const AdImpressionRecord& record);
  const std::vector<AdImpressionRecord>& impressions() const { return impressions_; }

 private:
  bool preInitialised_ = false;
  bool initialised_ = false;
  std::vector<AdImpressionRecord> impressions_;
};

}  // namespace bf
