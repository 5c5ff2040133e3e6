#pragma once
// The install-attribution service as the ad adapter sees it: started once the
// ad network is ready and the player's consent allows it, and told of every
// paid impression. SEManager offers itself as this world service while it
// lives; a build without one skips both.
#include "platform/remote/AttributionClient.h"

namespace bf {

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void InitSDK() = 0;
  virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
};

}  // namespace bf
