#pragma once
// The install-attribution service as the ad adapter sees it: started once the
// ad network is ready, and told of every paid impression. It offers itself
// as this world service while it lives; a build without one skips both.
#include <string>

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

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void InitSDK() = 0;
  virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
};

}  // namespace bf
