#pragma once
// Starts the install-attribution service once the advert network has
// finished its start-up and the player's consent allows tracking, and hands
// it every paid advert impression. Its application key is a setting
// ("attribution" section of assets/Settings/services.json, "appKey": 16
// hexadecimal digits), never written to the log. One per world, offered as
// the world's SEManager and AttributionService; a second copy destroys its
// scene object.
#include <string>

#include "platform/core/Component.h"
#include "platform/remote/AttributionClient.h"
#include "services/AttributionService.h"

namespace bf {

class SEManager : public Component, public AttributionService {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Reads the key, then pre-initialises and initialises the service.
  void InitSDK() override;
  // Impressions before the start (or after a refused key) are dropped, as the service would.
  void TrackAdImpression(const AdImpressionRecord& record) override;
  bool initialised() const { return service_.initialised(); }
  const AttributionClient& service() const { return service_; }

 private:
  AttributionClient service_;
  bool warnedNotStarted_ = false;
};

}  // namespace bf
